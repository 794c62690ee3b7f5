/*
 * Turns a scene's JSON text into live engine objects in two stages. Parser checks the whole text
 * and yields a tree of ObjectSpec, throwing a Refusal at the first fault; Builder then creates the
 * objects from that tree and fills in their fields. The specs hold pointers into the JSON document
 * owned by the parser, so the parser must live until the build is done. The public functions turn
 * a Refusal into false plus an error text.
 */
#include "engine/scene_file/scene_file.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/audio/register.h"
#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "engine/physics/register.h"
#include "engine/platform/texts.h"
#include "engine/render/image_cache.h"
#include "engine/render/register.h"
#include "engine/scene_file/input_file.h"
#include "engine/scene_file/json_precheck.h"
#include "engine/scene_file/scene_images.h"
#include "engine/scene_file/scene_values.h"
#include "engine/ui/register.h"

namespace eng {

using nlohmann::json;
using namespace scene_values;

// Must run before a scene is parsed or checked: Parser::component refuses a type that the registry
// does not know.
void registerBuiltinComponents() {
  registerRenderComponents();
  registerUiComponents();
  registerPhysicsComponents();
  registerAudioComponents();
  ComponentRegistry::get().add<LocalText>();
}

namespace {

struct FieldSpec {
  const FieldInfo* info;
  const json* value;
};

// A component checked but not yet made. Fields that the file leaves out are not listed, so they
// keep what make() gave them.
struct ComponentEntry {
  const ComponentRegistry::Entry* entry;
  bool enabled = true;
  std::vector<FieldSpec> fields;
};

// An object as the file describes it, with defaults for absent keys. path joins the names from the
// root down, such as "Root/Panel/Title".
struct ObjectSpec {
  std::string name;
  std::string tag = "Untagged";
  std::string path;
  bool active = true;
  bool survive = false;
  glm::vec3 position{0.0f}, rotation{0.0f}, scale{1.0f};
  std::vector<ComponentEntry> components;
  std::vector<ObjectSpec> children;
};

// A refusal with its message; parse and check stop at the first one.
struct Refusal {
  std::string message;
};

// A transform's numbers: positions far beyond any scene and scales that
// would draw an image across thousands of screens are damage, not content.
const Bounds kPositionBounds = Bounds::from(-1e5, 1e5);
const Bounds kScaleBounds = Bounds::from(-100, 100);
// Children nest this deep at most; the JSON bound lies above the levels
// that many children need and keeps everything that walks the document
// recursively (checks, messages) far from the stack's end.
constexpr int kMaxChildDepth = 64;
// An object at child depth d sits at JSON level 2d + 1, as each step adds a list and an object:
// depth 64 is level 129. Its component list, a component, a list field and a vector in that list
// reach 133, well under 256.
constexpr int kMaxJsonDepth = 256;

// The library's message without its "[json.exception.x.n] " prefix.
std::string libraryMessage(const json::exception& e) {
  std::string m = e.what();
  if (m.starts_with("[json.exception.")) m.erase(0, m.find("] ") + 2);
  return m;
}

// Serves one parse: the name sets and refs_ only grow, and a second call would replace the
// document that the first result points into.
class Parser {
 public:
  explicit Parser(std::string file) : file_(std::move(file)) {}

  std::vector<ObjectSpec> parse(std::string_view text) {
    // Checked first without building anything: nesting beyond the bound and
    // the library's errors become a refusal with their position.
    if (const std::string fault = jsonPrecheck(text, kMaxJsonDepth); !fault.empty()) fail("", "", fault);
    json doc;
    try {
      doc = json::parse(text.begin(), text.end(), nullptr, true, true);
    } catch (const json::exception& e) {
      fail("", "", libraryMessage(e));  // not expected after the check
    }
    // Moved into the member before any spec is built, because component() takes addresses of
    // values inside doc_.
    doc_ = std::move(doc);
    if (!doc_.is_object()) fail("", "", "the file must hold an object with \"objects\"");
    for (auto& [k, v] : doc_.items())
      if (k != "objects") fail("", "", "unknown key \"" + k + "\" at the top level");
    auto it = doc_.find("objects");
    if (it == doc_.end() || !it->is_array()) fail("", "", "\"objects\" must be a list of objects");
    std::vector<ObjectSpec> roots;
    for (std::size_t i = 0; i < it->size(); ++i)
      roots.push_back(object((*it)[i], "", "objects[" + std::to_string(i) + "]", 1));
    for (auto& r : roots) noteCameras(r);
    // References are judged only now that every name is known, so one may point to an object
    // further down the file. The cameras must be marked by then too, since holdsCamera() reads
    // those marks.
    for (auto& [ref, where] : refs_) {
      if (!resolvable(ref)) fail(where.first, where.second, "refers to nothing: \"" + ref + "\"");
      // Components that hold an object show, hide or move it: pointed at the
      // camera (or what holds it), the run would go on with a black screen.
      if (holdsCamera(ref))
        fail(where.first, where.second,
             "refers to \"" + ref + "\", which holds the camera (the scene would lose its view)");
    }
    return roots;
  }

  // Puts together whichever parts are given: path "Root/Title" and field "objects[2]" would give:
  // menu.json: object "Root/Title", objects[2]: and then what. With both empty only the file name
  // stands before it.
  [[noreturn]] void fail(const std::string& path, const std::string& field, const std::string& what) {
    std::string m = file_;
    if (!path.empty()) m += ": object \"" + path + "\"";
    if (!field.empty()) m += (path.empty() ? ": " : ", ") + field;
    m += ": " + what;
    throw Refusal{m};
  }

 private:
  // place: where the entry sits, "objects[3]" or "children[0]" of parentPath.
  ObjectSpec object(const json& j, const std::string& parentPath, const std::string& place, int depth) {
    if (!j.is_object()) fail(parentPath, place, "an object entry must be a JSON object, got " + dumpShort(j));
    if (depth > kMaxChildDepth)
      fail(parentPath, place, "children nested deeper than " + std::to_string(kMaxChildDepth) + " levels");
    ObjectSpec o;
    // Read ahead of the loop: the library iterates keys in sorted order, so "active" and
    // "children" would come before "name", yet messages and child paths need o.path.
    auto name = j.find("name");
    if (name == j.end() || !name->is_string() || name->get<std::string>().empty())
      fail(parentPath, place, "an object needs a non-empty \"name\"");
    o.name = name->get<std::string>();
    o.path = parentPath.empty() ? o.name : parentPath + "/" + o.name;
    paths_.insert(o.path);
    names_.insert(o.name);
    // emplace keeps the first path for a name. Parents register before their children here and in
    // Builder::create, so the check and the build pick the same object for a bare name.
    firstOfName_.emplace(o.name, o.path);
    for (auto& [k, v] : j.items()) {
      const std::string field = "key \"" + k + "\"";
      if (k == "name") continue;
      if (k == "tag") {
        if (!v.is_string()) fail(o.path, field, "expected a text, got " + dumpShort(v));
        o.tag = v.get<std::string>();
      } else if (k == "active" || k == "survive") {
        if (!v.is_boolean()) fail(o.path, field, "expected a boolean, got " + dumpShort(v));
        (k == "active" ? o.active : o.survive) = v.get<bool>();
      } else if (k == "position" || k == "rotation") {
        if (!numberList(v, 3) && !numberList(v, 2)) fail(o.path, field, "expected [x, y, z], got " + dumpShort(v));
        if (k == "position") checkBounds(v, kPositionBounds, o.path, field);
        (k == "position" ? o.position : o.rotation) = toVec3(v);
      } else if (k == "scale") {
        // A single 2 gives (2, 2, 2) and [2, 3] gives (2, 3, 1): the missing z has to be 1, as 0
        // would flatten the object.
        if (isNumber(v))
          o.scale = glm::vec3(v.get<float>());
        else if (numberList(v, 3))
          o.scale = toVec3(v);
        else if (numberList(v, 2))
          o.scale = {v[0].get<float>(), v[1].get<float>(), 1.0f};
        else
          fail(o.path, field, "expected a number or [x, y, z], got " + dumpShort(v));
        checkBounds(v, kScaleBounds, o.path, field);
      } else if (k == "components") {
        if (!v.is_array()) fail(o.path, field, "expected a list of components");
        for (auto& c : v) o.components.push_back(component(c, o.path));
      } else if (k == "children") {
        if (!v.is_array()) fail(o.path, field, "expected a list of objects");
        for (std::size_t i = 0; i < v.size(); ++i)
          o.children.push_back(object(v[i], o.path, "children[" + std::to_string(i) + "]", depth + 1));
      } else {
        fail(o.path, field,
             "unknown key (expected name, tag, active, survive, position, rotation, scale, "
             "components or children)");
      }
    }
    return o;
  }

  // Looks the type up first, since the other keys are checked against that class's fields.
  // Builder::set later converts the values without further checks, so it depends on the shape and
  // range tests made here.
  ComponentEntry component(const json& j, const std::string& path) {
    if (!j.is_object()) fail(path, "", "a component must be a JSON object, got " + dumpShort(j));
    auto type = j.find("type");
    if (type == j.end() || !type->is_string()) fail(path, "", "a component needs a \"type\"");
    const std::string typeName = type->get<std::string>();
    ComponentEntry c;
    c.entry = ComponentRegistry::get().find(typeName);
    if (!c.entry) fail(path, "component " + typeName, "unknown component type");
    for (auto& [k, v] : j.items()) {
      if (k == "type") continue;
      const std::string where = "component " + typeName + ", field \"" + k + "\"";
      // Belongs to the component itself, so a class field of this name cannot be set from a file.
      if (k == "enabled") {
        if (!v.is_boolean()) fail(path, where, "expected a boolean, got " + dumpShort(v));
        c.enabled = v.get<bool>();
        continue;
      }
      const FieldInfo* f = c.entry->info->findField(k);
      if (!f) fail(path, where, "unknown field of " + typeName);
      if (!valueFits(f->type, v)) fail(path, where, mismatch(f->type, v));
      if (f->bounds) checkBounds(v, *f->bounds, path, where, f->type);
      noteRefs(v, path, where);
      c.fields.push_back({f, &v});
    }
    return c;
  }

  void checkBounds(const json& v, const Bounds& b, const std::string& path, const std::string& where,
                   FieldType t = FieldType::Float) {
    if (const json* bad = outOfBounds(v, b)) fail(path, where, boundsMismatch(t, b, *bad));
  }

  // Records references without judging them, with the place to blame later. The first character is
  // dropped: "@Root/Child" is kept as "Root/Child". One level of list is searched, which covers a
  // list of objects.
  void noteRefs(const json& v, const std::string& path, const std::string& where) {
    if (isRef(v)) refs_.push_back({v.get<std::string>().substr(1), {path, where}});
    if (v.is_array())
      for (auto& e : v)
        if (isRef(e)) refs_.push_back({e.get<std::string>().substr(1), {path, where}});
  }

  // A slash means a full path, none a bare name; holdsCamera and Builder::resolve split the same
  // way and must change together with this.
  bool resolvable(const std::string& ref) const {
    if (ref.find('/') != std::string::npos) return paths_.count(ref) > 0;
    return names_.count(ref) > 0;
  }

  // Marks every object that is, or holds, one with a camera; true if o does.
  bool noteCameras(const ObjectSpec& o) {
    bool has = false;
    for (auto& c : o.components) has = has || c.entry->info->name == "Camera";
    // The recursive call stands first so that || cannot skip it: the other way round, siblings
    // after the first camera would never be marked.
    for (auto& ch : o.children) has = noteCameras(ch) || has;
    if (has) cameraPaths_.insert(o.path);
    return has;
  }
  bool holdsCamera(const std::string& ref) const {
    if (ref.find('/') != std::string::npos) return cameraPaths_.count(ref) > 0;
    auto it = firstOfName_.find(ref);
    return it != firstOfName_.end() && cameraPaths_.count(it->second) > 0;
  }

  std::string file_;
  json doc_;
  std::set<std::string> paths_, names_, cameraPaths_;
  std::map<std::string, std::string> firstOfName_;  // the path a bare "@Name" refers to
  std::vector<std::pair<std::string, std::pair<std::string, std::string>>> refs_;
};

// Creates what Parser has approved and reports no error itself. It keeps pointers to the specs, so
// the tree must stay unchanged during build().
class Builder {
 public:
  explicit Builder(Engine& e) : engine_(e) {}

  void build(const std::vector<ObjectSpec>& roots) {
    for (auto& r : roots) create(r, nullptr);
    // Fields come in a second pass because a reference may name an object created later in the
    // first.
    for (auto& [c, parsed] : pending_) applyFields(*c, *parsed);
  }

 private:
  void create(const ObjectSpec& s, GameObject* parent) {
    GameObject& o = engine_.createObject(s.name, parent);
    o.setActive(s.active);
    o.setTag(s.tag);
    o.setSurviveLoads(s.survive);
    o.transform().setLocalPosition(s.position);
    o.transform().setLocalEulerAngles(s.rotation);
    o.transform().setLocalScale(s.scale);
    byPath_[s.path] = &o;
    if (!byName_.count(s.name)) byName_[s.name] = &o;
    for (auto& cs : s.components) {
      auto comp = cs.entry->make();
      Component* raw = comp.get();
      raw->setEnabled(cs.enabled);
      o.addComponent(std::move(comp));
      pending_.push_back({raw, &cs});
    }
    for (auto& ch : s.children) create(ch, &o);
  }

 public:
 private:
  // null gives an empty reference. parse() has already refused names that match nothing, so the
  // empty result for a failed lookup is only a second guard.
  ObjectRef resolve(const json& v) const {
    if (v.is_null()) return {};
    std::string ref = v.get<std::string>().substr(1);
    auto& map = ref.find('/') != std::string::npos ? byPath_ : byName_;
    auto it = map.find(ref);
    return it == map.end() ? ObjectRef{} : it->second->ref();
  }

  void applyFields(Component& c, const ComponentEntry& parsed) {
    for (auto& f : parsed.fields) set(f.info->address(c), f.info->type, *f.value);
  }

  // Writes through an untyped address, so t must be the true type of the member there. With no
  // default case, a FieldType not handled here would leave its member silently unchanged.
  void set(void* addr, FieldType t, const json& v) {
    switch (t) {
      case FieldType::Bool:
        *static_cast<bool*>(addr) = v.get<bool>();
        break;
      // Goes through double and drops any fraction. A number beyond int's range would be undefined
      // behaviour here, so the parser's range check has to come first.
      case FieldType::Int:
        *static_cast<int*>(addr) = static_cast<int>(v.get<double>());
        break;
      case FieldType::Float:
        *static_cast<float*>(addr) = v.get<float>();
        break;
      case FieldType::String:
        *static_cast<std::string*>(addr) = v.get<std::string>();
        break;
      case FieldType::Vec2:
        *static_cast<glm::vec2*>(addr) = {v[0].get<float>(), v[1].get<float>()};
        break;
      case FieldType::Vec3:
        *static_cast<glm::vec3*>(addr) = toVec3(v);
        break;
      case FieldType::Color:
        toColor(v, *static_cast<Color*>(addr));
        break;
      case FieldType::Object:
        *static_cast<ObjectRef*>(addr) = resolve(v);
        break;
      case FieldType::IntList: {
        auto& out = *static_cast<std::vector<int>*>(addr);
        // The file's list replaces the one that the component was made with; without this it would
        // be appended.
        out.clear();
        for (auto& e : v) out.push_back(static_cast<int>(e.get<double>()));
        break;
      }
      case FieldType::FloatList:
        *static_cast<std::vector<float>*>(addr) = v.get<std::vector<float>>();
        break;
      case FieldType::StringList:
        *static_cast<std::vector<std::string>*>(addr) = v.get<std::vector<std::string>>();
        break;
      case FieldType::Vec2List: {
        auto& out = *static_cast<std::vector<glm::vec2>*>(addr);
        out.clear();
        for (auto& e : v) out.push_back({e[0].get<float>(), e[1].get<float>()});
        break;
      }
      case FieldType::Vec3List: {
        auto& out = *static_cast<std::vector<glm::vec3>*>(addr);
        out.clear();
        for (auto& e : v) out.push_back(toVec3(e));
        break;
      }
      case FieldType::ColorList: {
        auto& out = *static_cast<std::vector<Color>*>(addr);
        out.clear();
        for (auto& e : v) {
          Color c;
          toColor(e, c);
          out.push_back(c);
        }
        break;
      }
      case FieldType::ObjectList: {
        auto& out = *static_cast<std::vector<ObjectRef>*>(addr);
        out.clear();
        for (auto& e : v) out.push_back(resolve(e));
        break;
      }
    }
  }

  Engine& engine_;
  std::map<std::string, GameObject*> byPath_, byName_;
  std::vector<std::pair<Component*, const ComponentEntry*>> pending_;
};

// Far above any scene we write; a larger file (or a device or pipe under a
// scene's name) is not read into memory.
constexpr std::size_t kMaxFileBytes = 8u << 20;

bool readFile(const std::string& path, std::string& out, std::string& why) {
  const InputRead r = readInputFile(path, kMaxFileBytes, out);
  why = r.why;
  return static_cast<bool>(r);
}

}  // namespace

// Runs the same parse as a load and drops the result, so it needs registered components but no
// engine. error is written only on refusal.
bool checkSceneText(std::string_view text, const std::string& fileName, std::string& error) {
  try {
    Parser(fileName).parse(text);
    return true;
  } catch (const Refusal& r) {
    error = r.message;
    return false;
  }
}

bool loadSceneText(Engine& engine, std::string_view text, const std::string& fileName, std::string& error) {
  std::vector<ObjectSpec> roots;
  std::string source(text);  // the specs point into the parsed document, kept by the parser
  Parser parser(fileName);
  try {
    roots = parser.parse(source);
  } catch (const Refusal& r) {
    error = r.message;
    return false;
  }
  // The point of no return: up to here a fault leaves the running scene alone, and after it no
  // step reports failure.
  engine.unloadScene();
  {
    // No component wakes before every field of the scene is set.
    Engine::DeferWake defer(engine);
    Builder(engine).build(roots);
  }
  // The block above has ended the deferral, and by now the references between objects are filled
  // in.
  engine.awakeAll();
  return true;
}

bool loadSceneFile(Engine& engine, const std::string& path, std::string& error) {
  std::string text, why;
  if (!readFile(path, text, why)) {
    error = path + ": cannot read the scene file (" + why + ")";
    return false;
  }
  return loadSceneText(engine, text, path, error);
}

// Sets up the scene manager only after the whole list has been read, so a bad list leaves it as it
// was.
bool installScenes(Engine& engine, const std::string& scenesDir, std::string& error) {
  const std::string listPath = scenesDir + "/build_list.json";
  std::string text, why;
  if (!readFile(listPath, text, why)) {
    error = listPath + ": cannot read the build list (" + why + ")";
    return false;
  }
  std::vector<std::string> paths;
  try {
    json j = json::parse(text, nullptr, true, true);
    if (!j.is_array()) throw std::runtime_error("expected a list of scene file names");
    // get throws for an entry that is no string, and the catch below reports it. An entry
    // "menu.json" becomes scenesDir + "/menu.json".
    for (auto& e : j) paths.push_back(scenesDir + "/" + e.get<std::string>());
  } catch (const std::exception& e) {
    error = listPath + ": " + e.what();
    return false;
  }
  engine.scenes().setBuildList(std::move(paths));
  engine.scenes().setLoader(
      [&engine](const std::string& path, std::string& err) { return loadSceneFile(engine, path, err); });
  // Without background work in the cache this does nothing, which spares reading the scene file
  // twice.
  engine.scenes().setPreparer([](const std::string& path) {
    if (ImageCache::get().background()) ImageCache::get().prepare(sceneImages(path));
  });
  return true;
}

}  // namespace eng
