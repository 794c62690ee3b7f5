/*
 * Walks the object trees under an engine's roots and records a fault for each reference that does
 * not resolve. Checker picks the checks by a component's dynamic type; these end in a lookup of a
 * declared message, a collection frame or a file on disk, and failures meet in add(), which labels
 * them with the object and component held in at_. findWiringFaults returns the list, and
 * expectWired turns it into test failures.
 */
#include "tests/support/scene_wiring.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/render/animation.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui.h"  // UIButton
#include "game/frame/sound/sound_manager.h"
#include "game/frame/tap_button.h"

namespace testing_support {

namespace {

namespace fs = std::filesystem;
using Param = eng::MessageInfo::Param;

// Recursion puts the parent's path first; a root gives just its own name.
std::string pathOf(const eng::GameObject& o) { return o.parent() ? pathOf(*o.parent()) + "/" + o.name() : o.name(); }

const char* taking(Param p) {
  switch (p) {
    case Param::None:
      return "taking nothing";
    case Param::Int:
      return "taking an integer";
    case Param::Text:
      return "taking a text";
  }
  return "";
}

// Drops folders but keeps an extension: "ui/up" gives "up", and "up" stays as it is.
std::string baseName(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

class Checker {
 public:
  explicit Checker(fs::path assets) : assets_(std::move(assets)) {}

  // Checks an object's own components before its children, so faults come out depth first, parents
  // ahead of descendants.
  void object(const eng::GameObject& o) {
    for (auto& c : o.components()) component(o, *c);
    for (auto* child : o.children()) object(*child);
  }

  std::vector<WiringFault> faults;

 private:
  void component(const eng::GameObject& o, eng::Component& c) {
    // Must be set before the checks below, because add() reads it to name the faulty object and
    // component.
    at_ = {&o, &c};
    // The casts are separate ifs, not a chain, so a component matching several types gets the
    // checks of each.
    if (auto* b = dynamic_cast<const TapButton*>(&c)) tapButton(o, *b);
    if (auto* b = dynamic_cast<const eng::UIButton*>(&c)) uiButton(o, *b);
    if (auto* s = dynamic_cast<const eng::SpriteRenderer*>(&c)) {
      image("sprite", s->sprite);
      for (auto& frame : s->collection) image("collection", frame);
    }
    if (auto* clip = dynamic_cast<const eng::AnimationClip*>(&c))
      for (auto& frame : clip->frames) image("frames", frame);
    if (auto* p = dynamic_cast<const eng::ParticleSystem*>(&c)) image("texture", p->texture);
    if (auto* a = dynamic_cast<const eng::AudioSource*>(&c)) sound("clip", a->clip);
    if (dynamic_cast<SoundManager*>(&c)) soundFields(c);
  }

  // A press sends TouchDown and a release TouchUp, both with ObjectNumber when
  // it is not 0; an empty operation sends nothing.
  void tapButton(const eng::GameObject& o, const TapButton& b) {
    // ObjectNumber 7 requires operations that take an integer, while 0 requires ones that take
    // nothing.
    const Param wanted = b.ObjectNumber != 0 ? Param::Int : Param::None;
    for (auto [field, op] : {std::pair{"TouchDown", &b.TouchDown}, std::pair{"TouchUp", &b.TouchUp}})
      if (!op->empty()) operation(field, b.targetObject.get(), *op, {wanted});
    for (auto [field, sprite] :
         {std::pair{"buttonDownSprite", &b.buttonDownSprite}, std::pair{"buttonUpSprite", &b.buttonUpSprite},
          std::pair{"buttonPressedSprite", &b.buttonPressedSprite}})
      if (!sprite->empty()) collectionFrame(o, field, *sprite);
    sound("buttonDownSound", b.buttonDownSound);
    sound("buttonUpSound", b.buttonUpSound);
    sound("buttonPressedSound", b.buttonPressedSound);
  }

  // A click sends message with argument as its text to target, or to the
  // button's own object; an operation taking nothing fits only when there
  // is no argument to lose.
  void uiButton(const eng::GameObject& o, const eng::UIButton& b) {
    image("sprite", b.sprite);
    if (b.message.empty()) return;
    const eng::GameObject* to = b.target ? b.target.get() : &o;
    // The first entry is the form a fault names as expected, so Text leads even where None also
    // fits.
    if (b.argument.empty())
      operation("message", to, b.message, {Param::Text, Param::None});
    else
      operation("message", to, b.message, {Param::Text});
  }

  // Passes as soon as one component on the target declares name with a fitting parameter.
  // Declarations that don't fit are gathered, so the fault can tell a wrong parameter from a name
  // nobody declares.
  void operation(const char* field, const eng::GameObject* target, const std::string& name,
                 std::initializer_list<Param> fitting) {
    const Param wanted = *fitting.begin();
    if (!target) {
      add(field, "a target object declaring \"" + name + "\" " + taking(wanted), "no target object");
      return;
    }
    std::string declared;
    for (auto& c : target->components()) {
      const eng::MessageInfo* m = c->classInfo().findMessage(name);
      if (!m) continue;
      for (Param p : fitting)
        if (m->param == p) return;
      declared += (declared.empty() ? "" : ", ") + std::string(c->typeName()) + " " + taking(m->param);
    }
    add(field, "\"" + name + "\" " + taking(wanted) + " on \"" + pathOf(*target) + "\"",
        declared.empty() ? "no component of \"" + pathOf(*target) + "\" declares \"" + name + "\""
                         : "\"" + name + "\" declared by " + declared);
  }

  // Tap buttons name their frames by base name in the object's sprite collection.
  void collectionFrame(const eng::GameObject& o, const char* field, const std::string& frame) {
    // Without a Sprite the search is skipped and the fault says so; otherwise it gives the
    // collection's size.
    const auto* s = o.getComponent<eng::SpriteRenderer>();
    if (s)
      for (auto& p : s->collection)
        if (baseName(p) == frame) return;
    add(field, "a frame \"" + frame + "\" in the collection of the object's Sprite",
        s ? "a collection of " + std::to_string(s->collection.size()) + " frames without it" : "no Sprite");
  }

  void image(const char* field, const std::string& path) {
    // An empty path means nothing is assigned, which is not a fault.
    if (path.empty()) return;
    // Paths carry no extension: "ui/up" passes if Resources/ui/up.svg or Resources/ui/up.png
    // exists.
    const fs::path base = assets_ / "Resources" / path;
    if (exists(base, {".svg", ".png"})) return;
    add(field, "an image Resources/" + path + ".svg or .png", "no such file");
  }

  void sound(const char* field, const std::string& clip) {
    if (clip.empty()) return;
    if (exists(assets_ / "audio" / clip, {".ogg", ".wav"})) return;
    add(field, "a sound audio/" + clip + ".ogg or .wav", "no such file");
  }

  // Every text and list of texts of a sound manager is a clip name.
  void soundFields(eng::Component& c) {
    // Goes through the class's field table, so a text field added there is checked without a
    // change here. The type test must precede each cast, since it decides what the address is read
    // as.
    for (auto& f : c.classInfo().fields) {
      if (f.type == eng::FieldType::String) sound(f.name.c_str(), *static_cast<std::string*>(f.address(c)));
      if (f.type == eng::FieldType::StringList)
        for (auto& clip : *static_cast<std::vector<std::string>*>(f.address(c))) sound(f.name.c_str(), clip);
    }
  }

  // Appends the extension to the whole name instead of replacing one, so "step.1" is looked up as
  // "step.1.ogg".
  static bool exists(const fs::path& base, std::initializer_list<const char*> extensions) {
    for (const char* ext : extensions)
      if (fs::exists(fs::path(base.string() + ext))) return true;
    return false;
  }

  void add(const char* field, std::string expected, std::string got) {
    faults.push_back(
        {pathOf(*at_.first), std::string(at_.second->typeName()), field, std::move(expected), std::move(got)});
  }

  fs::path assets_;
  // Borrowed pointers to the object and component being checked, replaced at each component; null
  // until the first one.
  std::pair<const eng::GameObject*, const eng::Component*> at_{};
};

}  // namespace

fs::path gameAssets() { return fs::path(CW_SOURCE_DIR) / "assets"; }

std::vector<WiringFault> findWiringFaults(const eng::Engine& engine, const fs::path& assets) {
  Checker check(assets);
  for (auto* root : engine.roots()) check.object(*root);
  // The list is a member of a local, so without the move it would be copied.
  return std::move(check.faults);
}

std::string describe(const std::string& sceneFile, const WiringFault& f) {
  return sceneFile + ": object \"" + f.object + "\", component " + f.component + ", field \"" + f.field +
         "\": expected " + f.expected + ", got " + f.got;
}

// ADD_FAILURE does not stop the test, so one run reports all the faults of a scene.
void expectWired(const eng::Engine& engine, const std::string& sceneFile, const fs::path& assets) {
  for (auto& f : findWiringFaults(engine, assets)) ADD_FAILURE() << describe(sceneFile, f);
}

}  // namespace testing_support
