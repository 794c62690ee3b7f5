#include "engine/platform/saved_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace eng::saved_file {

namespace {
constexpr int kMaxKeptCopies = 100;

int plainOpen(const char* path, int flags) { return ::open(path, flags); }
OpenFn g_open = plainOpen;

std::string err(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

bool writeAll(int fd, const std::string& data) {
  const char* p = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// A temporary file of our own next to the file, with a name no other save uses.
int createTemp(const std::string& path, std::string& tmp) {
  static unsigned counter = 0;
  for (int tries = 0; tries < 100; ++tries) {
    tmp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}
}  // namespace

void setOpenForTests(OpenFn fn) { g_open = fn ? fn : plainOpen; }

Read read(const std::string& path, std::string& text, std::string& why) {
  const int fd = g_open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    why = err("cannot open it");
    return errno == ENOENT ? Read::Missing : Read::Unreadable;
  }
  Read result = Read::Ok;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    why = err("cannot look at it");
    result = Read::Unreadable;
  } else if (!S_ISREG(st.st_mode)) {
    why = "not a regular file";
    result = Read::Damaged;
  } else if (static_cast<std::uintmax_t>(st.st_size) > kMaxBytes) {
    why = "larger than " + std::to_string(kMaxBytes) + " bytes";
    result = Read::Damaged;
  }
  // At most one byte past the cap, so a file that grows meanwhile is caught too.
  std::string buf(result == Read::Ok ? static_cast<std::size_t>(st.st_size) + 1 : 0, '\0');
  std::size_t got = 0;
  while (result == Read::Ok) {
    if (got == buf.size()) {
      if (buf.size() > kMaxBytes) break;
      buf.resize(std::min(buf.size() * 2, kMaxBytes + 1));
    }
    const ssize_t n = ::read(fd, buf.data() + got, buf.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = err("cannot read it");
      result = Read::Unreadable;
    }
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (result == Read::Ok && got > kMaxBytes) {
    why = "larger than " + std::to_string(kMaxBytes) + " bytes";
    result = Read::Damaged;
  }
  ::close(fd);
  if (result == Read::Ok) text.assign(buf.data(), got);
  return result;
}

std::string keepAside(const std::string& path, std::string& why) {
  for (int i = 0; i < kMaxKeptCopies; ++i) {
    std::string aside = path + ".corrupt" + (i ? "." + std::to_string(i) : "");
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
    if (errno == EEXIST) continue;
    if (errno == EINVAL || errno == ENOSYS) {
#else
    {  // the browser build has no no-replace rename at all
#endif
      struct stat st {};
      if (::lstat(aside.c_str(), &st) == 0) continue;
      if (::rename(path.c_str(), aside.c_str()) == 0) return aside;
    }
    why = std::strerror(errno);
    return {};
  }
  why = std::to_string(kMaxKeptCopies) + " earlier copies are there already";
  return {};
}

bool write(const std::string& path, const std::string& data, std::string& why) {
  if (data.size() > kMaxBytes) {
    // A load would refuse it and lose everything: the file on disk stays.
    why = std::to_string(data.size()) + " bytes, over the limit of " + std::to_string(kMaxBytes);
    return false;
  }
  std::string tmp;
  const int fd = createTemp(path, tmp);
  bool ok = fd >= 0 && writeAll(fd, data) && ::fsync(fd) == 0;
  if (!ok) why = err(fd < 0 ? "cannot create a temporary file" : "cannot write it");
  if (fd >= 0 && ::close(fd) != 0 && ok) ok = false, why = err("cannot close it");
  if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) ok = false, why = err("cannot rename it");
  if (!ok && fd >= 0) ::unlink(tmp.c_str());
  if (!ok) return false;
  // Make the rename itself durable.
  const std::string dir = std::filesystem::path(path).parent_path().string();
  const int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
#ifdef __EMSCRIPTEN__
  EM_ASM({
    if (Module.cwPersist) Module.cwPersist();
  });
#endif
  return true;
}

}  // namespace eng::saved_file
