#pragma once
// What the frame loop's own thread spent on pictures, for the window's frame
// stats: textures made from pixels, pictures rasterised or decoded here
// rather than on the workers, and SVGs read to learn their size. Counts and
// seconds only grow; the stats take the difference over a frame. `names`
// lists the slow items of the frame (the stats clear it).
#include <string>

namespace eng {

struct FrameWork {
  int textures = 0;
  double textureSeconds = 0;
  int madeHere = 0;
  double madeHereSeconds = 0;
  int looked = 0;
  double lookSeconds = 0;
  int leftOut = 0;  // copies of pictures still being made, left out of a frame
  int shots = 0;    // screenshots written (a script's, not the game's work)
  std::string names;

  static FrameWork& get();
  // Adds one item's time to a counter; names it when it took 1 ms or more.
  void note(int& count, double& seconds, double took, const char* what, const std::string& path);
};

}  // namespace eng
