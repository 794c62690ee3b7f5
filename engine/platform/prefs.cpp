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
#include <climits>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace eng {

namespace fs = std::filesystem;
using nlohmann::json;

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

namespace {
// The game's own file is a few hundred bytes; anything near this is not ours.
constexpr std::size_t kMaxFileBytes = 1u << 20;
// Copies of damaged files kept side by side before we stop keeping more.
constexpr int kMaxKeptCopies = 100;

// Reads the whole file into text. False with the reason when it is missing
// (missing set), not a regular file, too large or unreadable. The open never
// blocks: a FIFO or a device put in the file's place is refused, not read.
bool readPrefsFile(const std::string& path, std::string& text, bool& missing, std::string& why) {
  missing = false;
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    missing = errno == ENOENT;
    why = std::string("cannot open it: ") + std::strerror(errno);
    return false;
  }
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0;
  if (!ok) why = std::string("cannot stat it: ") + std::strerror(errno);
  if (ok && !S_ISREG(st.st_mode)) {
    why = "not a regular file";
    ok = false;
  }
  if (ok && static_cast<std::uintmax_t>(st.st_size) > kMaxFileBytes) {
    why = "larger than " + std::to_string(kMaxFileBytes) + " bytes";
    ok = false;
  }
  // Read at most one byte past the cap, so a file that grows meanwhile is caught too.
  std::string buf(ok ? kMaxFileBytes + 1 : 0, '\0');
  std::size_t got = 0;
  while (ok && got < buf.size()) {
    ssize_t n = ::read(fd, buf.data() + got, buf.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = std::string("cannot read it: ") + std::strerror(errno);
      ok = false;
    }
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (ok && got > kMaxFileBytes) {
    why = "larger than " + std::to_string(kMaxFileBytes) + " bytes";
    ok = false;
  }
  ::close(fd);
  if (ok) text.assign(buf.data(), got);
  return ok;
}

// A flat object of 32-bit integers, or an exception saying what is wrong.
std::map<std::string, std::int32_t, std::less<>> parsePrefs(const std::string& text) {
  // Values sit at depth 1; refusing anything deeper while parsing keeps a
  // deeply nested file from being built in memory at all.
  json::parser_callback_t flat = [](int depth, json::parse_event_t, json&) {
    if (depth > 1) throw std::runtime_error("nested deeper than one object of numbers");
    return true;
  };
  json j = json::parse(text, flat);
  if (!j.is_object()) throw std::runtime_error("not a JSON object");
  std::map<std::string, std::int32_t, std::less<>> vals;
  for (auto& [k, v] : j.items()) {
    if (!v.is_number_integer()) throw std::runtime_error("value of \"" + k + "\" is not an integer");
    auto n = v.get<long long>();
    if (n < INT32_MIN || n > INT32_MAX) throw std::runtime_error("value of \"" + k + "\" is out of range");
    vals[k] = static_cast<std::int32_t>(n);
  }
  return vals;
}

// Moves the file to the first free "<file>.corrupt", "<file>.corrupt.1", ...
// without replacing an older copy. Returns the name used, or empty with the
// reason in why.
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
      // A file system without no-replace renames: look first, then rename.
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
}  // namespace

void Prefs::load() {
  std::string text, why;
  bool missing = false;
  if (readPrefsFile(path_, text, missing, why)) {
    try {
      values_ = parsePrefs(text);
      return;
    } catch (const std::exception& e) {
      why = e.what();
    }
  }
  if (missing) return;  // no file yet: a first run
  std::string keptWhy;
  const std::string aside = keepAside(path_, keptWhy);
  const std::string kept =
      aside.empty() ? "not kept aside (" + keptWhy + "), so the next save replaces it" : "kept as " + aside;
  Log::get().error("prefs file " + path_ + " is unreadable (" + why + "); " + kept + ", starting with empty prefs");
}

bool Prefs::save() {
  if (path_.empty()) return true;
  json j = json::object();
  for (auto& [k, v] : values_) j[k] = v;
  const std::string data = j.dump(1) + "\n";
  const std::string tmp = path_ + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  bool ok = fd >= 0 && writeAll(fd, data) && ::fsync(fd) == 0;
  if (fd >= 0) ok = (::close(fd) == 0) && ok;
  ok = ok && ::rename(tmp.c_str(), path_.c_str()) == 0;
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
  if (!ok && saveOk_) Log::get().error("prefs not saved to " + path_ + ": " + std::strerror(errno));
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
