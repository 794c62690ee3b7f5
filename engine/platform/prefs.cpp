/*
 * Serves string keys to 32-bit integers from a map in memory and mirrors that map to one JSON
 * file. The constructor loads the file once and settles whether this run may write; after that,
 * reads touch only the map, and a change goes into the map first and then out as a whole new file.
 * Callers share one store through a process-wide pointer.
 */
#include "engine/platform/prefs.h"

#include <SDL.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/platform/prefs_io.h"
#include "engine/platform/saved_file.h"

namespace eng {

namespace fs = std::filesystem;

namespace {
Prefs* g_prefs = nullptr;
}  // namespace

Prefs& Prefs::get() {
  static Prefs memoryOnly;
  // With no store installed the caller gets one whose empty path keeps save() from writing, so its
  // values last only as long as the process.
  return g_prefs ? *g_prefs : memoryOnly;
}

// The pointer is borrowed: the store must outlive its use here, and null brings back the
// memory-only one.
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
      // parse() assigns values_ only after every entry has passed, so one bad value leaves the map
      // empty and the file is handled as damaged.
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

bool Prefs::save() {
  // Having nothing to write counts as success, so lastSaveOk() stays true for memory-only and
  // read-only stores.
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
  std::string why;
  const bool ok = saved_file::write(path_, data, why);
  if (!ok && saveOk_) Log::get().error("prefs not saved to " + path_ + ": " + why);
  saveOk_ = ok;
  return ok;
}

std::int32_t Prefs::getInt(std::string_view key, std::int32_t fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

void Prefs::setInt(std::string_view key, std::int32_t value) {
  auto it = values_.find(key);
  // An unchanged value costs no disk write, but a missing key set to 0 is still stored, and
  // hasKey() then finds it.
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
