/*
 * Damages one asset or scene object at a time and replays a recorded script to see how the game
 * reports it. objectCases picks the scene objects whose names appear as string literals in the
 * game code, DamagedAssets applies a case to a mirror of the asset folder made of symbolic links,
 * and playRoad runs the game on that mirror and sorts the error lines it logs. The source assets
 * are only read: a link is always removed before a file is written in its place.
 */
#include "tests/app/damaged_content.h"

#include <fstream>
#include <regex>
#include <sstream>

#include "app/app.h"
#include "engine/core/log.h"
#include "engine/render/image_cache.h"
#include "tests/app/fresh_state.h"

namespace app::test {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const fs::path kSource = CW_SOURCE_DIR;

std::string readText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every object (depth first) with the given name, as (list, index) pairs.
void eachNamed(json& list, const std::string& name, std::vector<std::pair<json*, std::size_t>>& out) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].value("name", "") == name) out.emplace_back(&list, i);
    if (list[i].contains("children")) eachNamed(list[i]["children"], name, out);
  }
}

// A name is listed at its first occurrence only, since apply removes every object of that name in
// one case. Component cases take their indices from that first object, and apply finds the same
// one because eachNamed walks the tree in the same order. Children are searched even when their
// parent's name is not among the literals.
void collect(const json& list, const std::set<std::string>& literals, std::vector<DamageCase>& out,
             std::set<std::string>& seen) {
  for (const json& o : list) {
    const std::string name = o.value("name", "");
    if (literals.count(name) && seen.insert(name).second) {
      out.push_back({DamageCase::Object, name});
      if (o.contains("components"))
        for (std::size_t i = 0; i < o["components"].size(); ++i)
          out.push_back({DamageCase::Component, name + "/" + o["components"][i].value("type", "?"), int(i)});
    }
    if (o.contains("children")) collect(o["children"], literals, out, seen);
  }
}

struct Headers {
  std::string prefs, state;
  int scene = 0;
  int seed = 1;
};

// Reads the settings a script carries in its comment lines; the numbers passed to substr are the
// prefix lengths. A header that is absent keeps its default, and a scene or seed that isn't a
// number makes stoi throw.
Headers readHeaders(const fs::path& script) {
  Headers h;
  std::ifstream in(script);
  for (std::string l; std::getline(in, l);) {
    if (l.rfind("# prefs: ", 0) == 0) h.prefs = l.substr(9);
    if (l.rfind("# state: ", 0) == 0) h.state = l.substr(9);
    if (l.rfind("# scene: ", 0) == 0) h.scene = std::stoi(l.substr(9));
    if (l.rfind("# seed: ", 0) == 0) h.seed = std::stoi(l.substr(8));
  }
  return h;
}

}  // namespace

const char* kindName(DamageCase::Kind k) {
  switch (k) {
    case DamageCase::Object:
      return "object removed";
    case DamageCase::Component:
      return "component removed";
    case DamageCase::SpriteGone:
      return "sprite removed";
    case DamageCase::SpriteCut:
      return "sprite truncated";
    case DamageCase::SoundGone:
      return "sound removed";
    case DamageCase::SoundCut:
      return "sound truncated";
  }
  return "?";
}

std::set<std::string> codeLiterals() {
  std::set<std::string> out;
  // Captures the text between two quotes on one line and steps over escaped characters, which stay
  // escaped in the result. Include paths and messages are caught as well; they matter only if a
  // scene object has the same name.
  const std::regex lit(R"re("((?:[^"\\\n]|\\.)*)")re");
  for (const auto& e : fs::recursive_directory_iterator(kSource / "game")) {
    if (!e.is_regular_file()) continue;
    const std::string text = readText(e.path());
    for (std::sregex_iterator it(text.begin(), text.end(), lit), end; it != end; ++it) out.insert((*it)[1].str());
  }
  return out;
}

json readSceneFile(const fs::path& file) {
  std::ifstream in(file);
  // The last two arguments make a syntax error throw and let the parser skip comments.
  return json::parse(in, nullptr, true, true);
}

std::vector<DamageCase> objectCases(const json& scene, const std::set<std::string>& literals) {
  std::vector<DamageCase> out;
  std::set<std::string> seen;
  collect(scene["objects"], literals, out, seen);
  return out;
}

// Deletes whatever dir held before. Folders are created for real and only files are linked, so a
// single file can be replaced without touching its neighbours; the iterator gives a folder before
// its contents, so the parent of each nested link exists.
DamagedAssets::DamagedAssets(fs::path dir) : dir_(std::move(dir)) {
  fs::remove_all(dir_);
  const fs::path game = kSource / "assets";
  for (const auto& e : fs::recursive_directory_iterator(game)) {
    const fs::path rel = fs::relative(e.path(), game);
    if (e.is_directory())
      fs::create_directories(dir_ / rel);
    else
      fs::create_symlink(e.path(), dir_ / rel);
  }
}

DamagedAssets::~DamagedAssets() { fs::remove_all(dir_); }

void DamagedAssets::apply(const std::string& sceneFile, const json& scene, const DamageCase& c) {
  // Puts the previous case's link back, so that no more than one damage is in place at a time.
  restore();
  const fs::path game = kSource / "assets";
  fs::path target = c.kind == DamageCase::Object || c.kind == DamageCase::Component ? fs::path("scenes") / sceneFile
                                                                                    : fs::path(c.target);
  undo_ = target;
  // Needed before any write: opening the link itself for output would follow it and truncate the
  // source asset.
  fs::remove(dir_ / target);
  switch (c.kind) {
    case DamageCase::Object:
    case DamageCase::Component: {
      json damaged = scene;
      const std::string name = c.kind == DamageCase::Object ? c.target : c.target.substr(0, c.target.find('/'));
      std::vector<std::pair<json*, std::size_t>> found;
      eachNamed(damaged["objects"], name, found);
      if (c.kind == DamageCase::Object) {
        // Back to front, because erasing shifts what follows. With matches at 1 and 3, removing 3
        // first leaves 1 valid, whereas removing 1 first would move the other match to 2. Nested
        // matches come after their parents in the list, so they go before the object that holds
        // them.
        for (auto it = found.rbegin(); it != found.rend(); ++it) it->first->erase(it->second);
      } else if (!found.empty()) {
        (*found.front().first)[found.front().second]["components"].erase(std::size_t(c.component));
      }
      std::ofstream(dir_ / target) << damaged.dump(1);
      break;
    }
    case DamageCase::SpriteCut:
    case DamageCase::SoundCut: {
      const std::string text = readText(game / target);
      // Keeps the first half of the bytes, rounded down: 1001 bytes become 500.
      std::ofstream(dir_ / target, std::ios::binary) << text.substr(0, text.size() / 2);
      break;
    }
    default:
      break;  // removed
  }
}

// Does nothing when no case is applied. It works for removed and rewritten files alike, since
// fs::remove accepts a path that doesn't exist.
void DamagedAssets::restore() {
  if (undo_.empty()) return;
  fs::remove(dir_ / undo_);
  fs::create_symlink(kSource / "assets" / undo_, dir_ / undo_);
  undo_.clear();
}

DamageResult playRoad(const std::string& script, const fs::path& assets, const DamageCase& c, const fs::path& scratch) {
  const Headers h = readHeaders(kSource / "tests" / "e2e" / (script + ".play"));
  // The road without its own "no error at all" checks: here one is expected.
  const fs::path path = scratch / (script + ".play");
  {
    std::ifstream in(kSource / "tests" / "e2e" / (script + ".play"));
    std::ofstream out(path);
    for (std::string l; std::getline(in, l);)
      if (l.rfind("expect-no-log \"error\"", 0) != 0) out << l << "\n";
  }
  // Preferences saved by an earlier run would change this one, so the folder starts empty, apart
  // from the file the script asks for.
  fs::remove_all(scratch / "prefs");
  fs::create_directories(scratch);
  fs::create_directories(scratch / "prefs");
  if (!h.prefs.empty()) fs::copy_file(kSource / h.prefs, scratch / "prefs" / "prefs.json");
  Options o;
  o.headless = true;
  o.script = path.string();
  o.assetsDir = assets.string();
  o.prefsDir = (scratch / "prefs").string();
  if (!h.state.empty()) o.stateFile = (kSource / h.state).string();
  o.scene = h.scene;
  o.seed = std::uint64_t(h.seed);
  o.maxSeconds = 300;
  // What a case names: the object, or the file without folder and extension
  // as the game's lines give it ("sprite image \"s4_Fridge/bg\"").
  std::string name = c.target;
  if (c.kind == DamageCase::Component) name = c.target.substr(0, c.target.find('/'));
  // These comparisons need the enum to keep objects and components first, then sprites, then
  // sounds. "Resources/s4_Fridge/bg.png" becomes "s4_Fridge/bg", while a sound keeps only its file
  // name without folder or extension.
  if (c.kind >= DamageCase::SpriteGone) name = fs::path(c.target).replace_extension().string();
  if (c.kind >= DamageCase::SpriteGone && name.rfind("Resources/", 0) == 0) name = name.substr(10);
  if (c.kind >= DamageCase::SoundGone) name = fs::path(c.target).stem().string();
  DamageResult r;
  // The listener holds references to r and name, so it must be removed before this function
  // returns.
  const int id = eng::Log::get().addListener([&](const std::string& l) {
    if (l.rfind("error: ", 0) != 0) return;
    // Failures of the script itself are kept apart from the game's errors: they don't raise the
    // count, and the first one is stored without its "error: " prefix.
    if (l.rfind("error: script:", 0) == 0) {
      r.scriptFailed = true;
      if (r.stoppedAt.empty()) r.stoppedAt = l.substr(7);
      r.timedOut = l.find("reached --max-seconds") != std::string::npos;
      return;
    }
    if (r.errors++ == 0) r.firstError = l;
    // The quotes are part of the search, so a case for "item" isn't satisfied by a line about
    // "item2".
    if (l.find("\"" + name + "\"") != std::string::npos) r.named = true;
  });
  eng::ImageCache::get().clear();  // images outlive a run in one process
  freshProcessState();
  r.status = runGame(o);
  eng::Log::get().removeListener(id);
  return r;
}

}  // namespace app::test
