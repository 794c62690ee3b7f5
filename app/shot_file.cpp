/*
 * Has the picture written to a temporary file, then copies that to the wanted path with raw system
 * calls. The descriptor from mkstemp stays open meanwhile and is what the copy reads. The
 * temporary file is removed on success and failure alike.
 */
#include "app/shot_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/render/screenshot.h"

namespace app {

namespace {
bool copyChecked(int from, const std::string& to, std::string& why) {
  const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0644);
  if (out < 0) {
    why = std::strerror(errno);
    return false;
  }
  char buf[1 << 16];
  bool ok = true;
  for (;;) {
    const ssize_t n = ::read(from, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n < 0) why = std::strerror(errno), ok = false;
      break;
    }
    // A write may take fewer bytes than asked: if 65536 are due and 40000 go out, the next round
    // sends the remaining 25536 from buf + 40000.
    for (ssize_t done = 0; ok && done < n;) {
      const ssize_t w = ::write(out, buf + done, static_cast<std::size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) why = w < 0 ? std::strerror(errno) : "nothing written", ok = false;
      done += w > 0 ? w : 0;
    }
    if (!ok) break;
  }
  // Closing can report a late write error, but must not replace an earlier reason.
  if (::close(out) != 0 && ok) why = std::strerror(errno), ok = false;
  return ok;
}
}  // namespace

bool writeShot(const std::string& path) {
  std::error_code ec;
  std::string tmp = (std::filesystem::temp_directory_path(ec) / "cw-shot-XXXXXX").string();
  if (ec) tmp = "/tmp/cw-shot-XXXXXX";
  const int fd = ::mkstemp(tmp.data());
  if (fd < 0) {
    eng::logError("screenshot " + path + " not written: no temporary file (" + std::strerror(errno) + ")");
    return false;
  }
  std::string why;
  bool ok = eng::writeScreenshot(tmp);  // logs its own failure
  if (ok && !copyChecked(fd, path, why)) {
    eng::logError("screenshot " + path + " not written: " + why);
    ok = false;
  }
  ::close(fd);
  ::unlink(tmp.c_str());
  return ok;
}

}  // namespace app
