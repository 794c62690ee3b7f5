#pragma once
// The persistent store: string keys to 32-bit integers, a JSON file. Every
// write is saved at once and atomically (temp file, fsync, rename, fsync of
// the folder), so a crash at any moment leaves the old or the new file. Only
// a regular file of at most 1 MB is read (a FIFO or device in its place never
// blocks the start). A damaged file (not a regular file, too large, or not a
// flat object of integers) is moved aside to the first free "<file>.corrupt",
// "<file>.corrupt.1", ..., the log says where (or why it could not be kept),
// and the store starts empty. A file we cannot open or read for any other
// reason (permission denied, an I/O error) is left alone: the store starts
// empty and this run never saves over it. A save that would be over the
// load's size limit is not written.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace eng {

class Prefs {
 public:
  // An in-memory store (tests); nothing is written.
  Prefs() = default;
  // A store backed by DIR/prefs.json; DIR is created when missing.
  explicit Prefs(std::string dir);

  // The current store, used by the game; the app installs one at start.
  static Prefs& get();
  static void setCurrent(Prefs* p);

  std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) const;
  void setInt(std::string_view key, std::int32_t value);
  bool hasKey(std::string_view key) const;
  void deleteKey(std::string_view key);
  const std::map<std::string, std::int32_t, std::less<>>& values() const { return values_; }

  const std::string& path() const { return path_; }
  // False when the last save failed (the failure is logged once per change).
  bool lastSaveOk() const { return saveOk_; }
  // True when the file could not be read for a reason other than damage:
  // nothing is saved in this run.
  bool readOnly() const { return readOnly_; }

  // The per-user data folder (SDL's pref path), without creating the store.
  static std::string defaultDir();

 private:
  void load();
  bool save();

  std::string path_;
  std::map<std::string, std::int32_t, std::less<>> values_;
  bool saveOk_ = true;
  bool readOnly_ = false;
};

}  // namespace eng
