#include "engine/platform/prefs.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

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

void Prefs::load() {
  std::ifstream in(path_, std::ios::binary);
  if (!in) return;  // no file yet: a first run
  std::ostringstream ss;
  ss << in.rdbuf();
  in.close();
  std::string why;
  try {
    json j = json::parse(ss.str());
    if (!j.is_object()) throw std::runtime_error("not a JSON object");
    std::map<std::string, std::int32_t, std::less<>> vals;
    for (auto& [k, v] : j.items()) {
      if (!v.is_number_integer()) throw std::runtime_error("value of \"" + k + "\" is not an integer");
      auto n = v.get<long long>();
      if (n < INT32_MIN || n > INT32_MAX) throw std::runtime_error("value of \"" + k + "\" is out of range");
      vals[k] = static_cast<std::int32_t>(n);
    }
    values_ = std::move(vals);
    return;
  } catch (const std::exception& e) {
    why = e.what();
  }
  const std::string aside = path_ + ".corrupt";
  std::error_code ec;
  fs::rename(path_, aside, ec);
  Log::get().error("prefs file " + path_ + " is unreadable (" + why + "); kept as " + aside +
                   ", starting with empty prefs");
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
