#pragma once
// Screenshots for play scripts and --shot. The renderer installs the writer
// that draws the current frame; without one, a blank frame of the screen size
// is written so scripts still work.
#include <functional>
#include <string>

namespace eng {

using ScreenshotWriter = std::function<bool(const std::string& pngPath)>;
void setScreenshotWriter(ScreenshotWriter w);
// Writes a PNG of the current frame; false (and an error logged) on failure.
bool writeScreenshot(const std::string& pngPath);

}  // namespace eng
