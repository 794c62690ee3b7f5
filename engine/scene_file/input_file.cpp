/*
 * Reads a whole file into memory under a size limit and words the reason when it cannot. The file
 * is opened first and checked through its descriptor, then read in a loop; the first fault set
 * skips the steps that remain, and the descriptor is closed on the way out.
 */
#include "engine/scene_file/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace eng {

std::string sizeText(std::size_t bytes) {
  // Only exact multiples get the larger unit: 8388608 is "8 MB", but 1536 stays "1536 bytes".
  if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MB";
  if (bytes >= (1u << 10) && bytes % (1u << 10) == 0) return std::to_string(bytes >> 10) + " KB";
  return std::to_string(bytes) + " bytes";
}

InputRead readInputFile(const std::string& path, std::size_t maxBytes, std::string& text) {
  InputRead r;
  auto fault = [&r](InputFault f, std::string why) {
    r.fault = f;
    r.why = std::move(why);
  };
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT)
      fault(InputFault::Missing, "missing");
    else
      fault(InputFault::Unreadable, std::string("cannot open it: ") + std::strerror(errno));
    return r;
  }
  struct stat st {};
  // Asks the open descriptor, not the path, so the file checked is the one read even if the path
  // is replaced meanwhile.
  if (::fstat(fd, &st) != 0)
    fault(InputFault::Unreadable, std::string("cannot look at it: ") + std::strerror(errno));
  else if (!S_ISREG(st.st_mode))
    fault(InputFault::NotRegular, "not a regular file");
  else if (static_cast<std::uintmax_t>(st.st_size) > maxBytes)
    fault(InputFault::TooLarge, "over the size limit of " + sizeText(maxBytes));
  // Reads one byte past the limit at most, so a file that grows meanwhile is caught too.
  std::string buf;
  // One byte more than the reported size leaves room for the read that finds the end: a 100 byte
  // file gets 101 bytes and needs no growing.
  if (r)
    buf.resize(static_cast<std::size_t>(st.st_size) + 1 > maxBytes + 1 ? maxBytes + 1
                                                                       : static_cast<std::size_t>(st.st_size) + 1);
  std::size_t got = 0;
  while (r) {
    if (got == buf.size()) {
      // A full buffer of maxBytes + 1 already proves the file too large.
      if (buf.size() > maxBytes) break;
      buf.resize(std::min(buf.size() * 2, maxBytes + 1));
    }
    const ssize_t n = ::read(fd, buf.data() + got, buf.size() - got);
    // A signal interrupted the read before any data came, so it is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) fault(InputFault::Unreadable, std::string("cannot read it: ") + std::strerror(errno));
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (r && got > maxBytes) fault(InputFault::TooLarge, "over the size limit of " + sizeText(maxBytes));
  // The caller's text is replaced only on success; after a fault it keeps its old content.
  if (r) {
    buf.resize(got);
    text = std::move(buf);
  }
  return r;
}

}  // namespace eng
