#include "engine/platform/prefs.h"

#include <SDL.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/platform/prefs_io.h"
#include "engine/platform/saved_file.h"

namespace eng {

namespace fs = std::filesystem;

namespace {
Prefs* g_prefs = nullptr;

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
}  // namespace

Prefs& Prefs::get() {
  static Prefs memoryOnly;
  return g_prefs ? *g_prefs : memoryOnly;
}

void Prefs::setCurrent(Prefs* p) { g_prefs = p; }

std::string Prefs::defaultDir() {
  char* base = SDL_GetPrefPath("CosmeticsWorkshop", "CosmeticsWorkshop");
  if (!base) return ".";
  std::string dir(base);
  SDL_free(base);
  if (!dir.empty() && dir.back() == '/') dir.pop_back();
  return dir;
}

Prefs::Prefs(std::string dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  path_ = (fs::path(dir) / "prefs.json").string();
  load();
}

void Prefs::load() {
  std::string text, why;
  switch (prefs_io::readFile(path_, text, why)) {
    case prefs_io::Read::Missing:
      return;  // no file yet: a first run
    case prefs_io::Read::Unreadable:
      // Nothing says the file is damaged: it stays as it is, and this run
      // keeps what it changes in memory only.
      readOnly_ = true;
      Log::get().error("prefs file " + path_ + " cannot be read (" + why +
                       "); left as it is, starting with empty prefs that this run does not save");
      return;
    case prefs_io::Read::Ok:
      if (prefs_io::parse(text, values_, why)) return;
      break;
    case prefs_io::Read::Damaged:
      break;
  }
  std::string keptWhy;
  const std::string aside = saved_file::keepAside(path_, keptWhy);
  const std::string kept =
      aside.empty() ? "not kept aside (" + keptWhy + "), so the next save replaces it" : "kept as " + aside;
  Log::get().error("prefs file " + path_ + " is unreadable (" + why + "); " + kept + ", starting with empty prefs");
}

namespace {
// A temporary file of our own next to the prefs file: created new (never an
// existing file, never through a link), with a name no other save uses.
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

bool Prefs::save() {
  if (path_.empty() || readOnly_) return true;
  const std::string data = prefs_io::serialise(values_);
  if (data.size() > prefs_io::kMaxFileBytes) {
    // A load would refuse it and lose every key: the file on disk stays.
    if (saveOk_)
      Log::get().error("prefs not saved to " + path_ + ": " + std::to_string(data.size()) +
                       " bytes, over the limit of " + std::to_string(prefs_io::kMaxFileBytes));
    saveOk_ = false;
    return false;
  }
  std::string tmp;
  const int fd = createTemp(path_, tmp);
  bool ok = fd >= 0 && writeAll(fd, data) && ::fsync(fd) == 0;
  int err = errno;
  if (fd >= 0 && ::close(fd) != 0 && ok) ok = false, err = errno;
  if (ok && ::rename(tmp.c_str(), path_.c_str()) != 0) ok = false, err = errno;
  if (!ok && fd >= 0) ::unlink(tmp.c_str());
  if (ok) {
    // Make the rename itself durable.
    std::string dir = fs::path(path_).parent_path().string();
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
      ::fsync(dfd);
      ::close(dfd);
    }
#ifdef __EMSCRIPTEN__
    // In the browser the folder is in memory: the page copies the renamed
    // file, whole, to the browser's storage.
    EM_ASM({
      if (Module.cwPersist) Module.cwPersist();
    });
#endif
  }
  if (!ok && saveOk_) Log::get().error("prefs not saved to " + path_ + ": " + std::strerror(err));
  saveOk_ = ok;
  return ok;
}

std::int32_t Prefs::getInt(std::string_view key, std::int32_t fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

void Prefs::setInt(std::string_view key, std::int32_t value) {
  auto it = values_.find(key);
  if (it != values_.end() && it->second == value) return;
  values_[std::string(key)] = value;
  save();
}

bool Prefs::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Prefs::deleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  save();
}

}  // namespace eng
