#pragma once
#include <string>

namespace app {

// Writes a screenshot PNG to path and reports every write error, also the
// ones the PNG writer's buffered stream keeps to itself (a full disk,
// /dev/full): the PNG is made in a private temporary file and copied with
// each write checked. False (one error logged) on failure.
bool writeShot(const std::string& path);

}  // namespace app
