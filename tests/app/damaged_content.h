#pragma once
// Damaged content for the game's own scenes: the cases (an object the code
// names removed, one of its components removed, a sprite or sound file
// removed or cut short) and a run of a scene's road script against a copy of
// the assets with one case applied.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace app::test {

struct DamageCase {
  enum Kind { Object, Component, SpriteGone, SpriteCut, SoundGone, SoundCut } kind;
  std::string target;  // object name, "object/Type", or the file under assets/
  int component = -1;  // index in the object's list
};

struct DamageResult {
  int status = 0;
  int errors = 0;      // the game's error lines, not the script's
  bool named = false;  // one of them names the target
  bool scriptFailed = false;
  bool timedOut = false;  // the road was still waiting at the time limit
  std::string firstError;
  std::string stoppedAt;  // the script's failure line
};

const char* kindName(DamageCase::Kind k);

// String literals of the game's code: the names it can look up.
std::set<std::string> codeLiterals();

nlohmann::json readSceneFile(const std::filesystem::path& file);

// Object and component cases of a scene file: each object the code names.
std::vector<DamageCase> objectCases(const nlohmann::json& scene, const std::set<std::string>& literals);

// A scratch assets folder: links to the game's files, one of them damaged at
// a time.
class DamagedAssets {
 public:
  explicit DamagedAssets(std::filesystem::path dir);
  ~DamagedAssets();
  const std::filesystem::path& dir() const { return dir_; }
  // Applies the case (scene file damaged for object and component cases).
  void apply(const std::string& sceneFile, const nlohmann::json& scene, const DamageCase& c);
  void restore();

 private:
  std::filesystem::path dir_;
  std::filesystem::path undo_;  // the link to put back
};

// Plays tests/e2e/SCRIPT.play (with its prefs, state and scene headers)
// against ASSETS.
DamageResult playRoad(const std::string& script, const std::filesystem::path& assets, const DamageCase& c,
                      const std::filesystem::path& scratch);

}  // namespace app::test
