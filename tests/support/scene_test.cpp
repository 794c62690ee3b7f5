/*
 * Builds a game world for one test, steps it at a fixed rate and feeds it pointer input. Starting
 * resets the process-wide input and services, then creates the engine and its modules; stopping
 * releases them in turn. Pointer calls convert world points through the main camera, change the
 * input state and run a frame so that the game reacts. Saved progress and scene loads can be
 * redirected so that a test sees only its own.
 */
#include "tests/support/scene_test.h"

#include <unistd.h>
#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/error.h"
#include "engine/input/input.h"
#include "engine/platform/app_services.h"
#include "engine/render/animation.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/scene_file/scene_file.h"
#include "game/frame/sound/sound_manager.h"
#include "game/frame/tap_button.h"
#include "game/register_game.h"

namespace testing_support {

namespace {
// Needs a main camera in the scene; points are taken on the z = 0 plane.
glm::vec2 toScreen(glm::vec2 world) {
  const glm::vec3 s = eng::Camera::main()->worldToScreenPoint({world.x, world.y, 0});
  return {s.x, s.y};
}
}  // namespace

eng::Config SceneTest::codeBuiltScene() {
  eng::Config c;
  c.ads.reset();
  c.audio = true;
  return c;
}

void SceneTest::startWorld(const eng::Config& config) {
  eng::AppServices::get().reset();
  eng::Input::get().reset();
  eng::Screen::setSize(1200, 800);
  eng::registerBuiltinComponents();
  game::registerGame();
  engine = std::make_unique<eng::Engine>();
  eng::Modules m = eng::startModules(*engine, config);
  // The modules move into the fixture before the check, so stopWorld() can release them even when
  // the start failed and the assertion returns early.
  interaction = std::move(m.interaction);
  render = std::move(m.render);
  ASSERT_TRUE(m.ok()) << m.error;
  loaded.clear();
  log.lines.clear();
  // Comes last, so sounds recorded while the modules started do not count in the test.
  audio->clearEvents();
}

eng::Config SceneTest::sceneFiles() {
  eng::Config c;
  c.assets = std::string(CW_SOURCE_DIR) + "/assets";
  return c;
}

void SceneTest::stopWorld() {
  // The modules were started on the engine, so they go before it; the process-wide state is reset
  // once nothing of the world is left.
  interaction.reset();
  render.reset();
  engine.reset();
  eng::resetProcessState();
}

void SceneTest::loadFile(const std::string& file) {
  std::string error;
  ASSERT_TRUE(eng::loadSceneFile(*engine, std::string(CW_SOURCE_DIR) + "/assets/scenes/" + file, error)) << error;
}

void SceneTest::frame() { engine->frame(kStep); }

void SceneTest::run(double seconds) {
  // Part frames round up, and the small subtraction keeps floating-point error from adding one:
  // 0.5 s is 30 frames, 0.51 s is 31.
  const int frames = static_cast<int>(std::ceil(seconds / kStep - 1e-9));
  for (int i = 0; i < frames; ++i) frame();
}

void SceneTest::press(glm::vec2 world) {
  eng::Input::get().pointerButton(true, toScreen(world));
  frame();
}

void SceneTest::moveTo(glm::vec2 world) {
  eng::Input::get().pointerMoved(toScreen(world));
  frame();
}

void SceneTest::release() {
  // Lets go at the last pointer position, so the drop lands where moveTo() left it.
  eng::Input::get().pointerButton(false, eng::Input::get().pointerPosition());
  frame();
}

void SceneTest::dragTo(const std::string& name, glm::vec2 to) {
  // The position is read before press() runs a frame, in which the object might move. The drag
  // takes two frames and leaves the pointer down until release().
  const glm::vec3 at = obj(name).transform().position();
  press({at.x, at.y});
  moveTo(to);
}

eng::GameObject& SceneTest::obj(const std::string& name) {
  eng::GameObject* o = eng::findObject(name);
  if (!o) {
    ADD_FAILURE() << "no active object \"" << name << "\"";
    // ADD_FAILURE only records the failure; the throw ends the test, as there is no object to
    // return a reference to.
    throw eng::MissingObject(name);
  }
  return *o;
}

eng::GameObject& SceneTest::make(const std::string& name, eng::GameObject* parent, glm::vec3 at) {
  eng::GameObject& o = engine->createObject(name, parent);
  o.transform().setLocalPosition(at);
  return o;
}

eng::GameObject& SceneTest::spriteObj(const std::string& name, eng::GameObject* parent, glm::vec3 at, float alpha) {
  eng::GameObject& o = make(name, parent, at);
  o.addComponent<eng::SpriteRenderer>().color.a = alpha;
  return o;
}

eng::GameObject& SceneTest::particles(const std::string& name, eng::GameObject* parent) {
  eng::GameObject& o = make(name, parent);
  o.addComponent<eng::ParticleSystem>();
  return o;
}

eng::GameObject& SceneTest::mainCamera(float aspect) {
  eng::GameObject& cam = make("Main Camera", nullptr, {0, 0, -10});
  cam.setTag("MainCamera");
  auto& c = cam.addComponent<eng::Camera>();
  if (aspect != 0) c.aspect = aspect;
  return cam;
}

SoundManager& SceneTest::soundManager() {
  eng::GameObject& sm = make("SoundManager");
  sm.addComponent<eng::AudioSource>();
  sm.addComponent<eng::AudioSource>();
  return sm.addComponent<SoundManager>();
}

SoundManager& SceneTest::usualSounds() {
  SoundManager& m = soundManager();
  m.whistle = "whistle";
  m.otherSound = "other";
  m.arrayOfCheerUps = {"cheer_great"};
  return m;
}

void SceneTest::conveyor() {
  eng::GameObject& lines = spriteObj("Lines");
  auto& clip = lines.addComponent<eng::AnimationClip>();
  clip.name = "run";
  clip.frames = {""};
  lines.addComponent<eng::Animator>().setEnabled(false);
  eng::GameObject& gears = make("gears");
  spriteObj("gearA", &gears);
  spriteObj("gearB", &gears);
}

void SceneTest::tap(const std::string& name) {
  auto* b = obj(name).getComponent<TapButton>();
  ASSERT_NE(b, nullptr) << name << " has no tap button";
  ASSERT_TRUE(b->enabled()) << name << "'s tap button is disabled";
  ASSERT_TRUE(b->targetObject) << name << " has no target";
  // The message goes straight to the target, without pointer or hit test, and no frame runs here.
  // Number 0 means the handler is called without an argument.
  if (b->ObjectNumber != 0)
    eng::sendMessage(*b->targetObject, b->TouchUp, b->ObjectNumber);
  else
    eng::sendMessage(*b->targetObject, b->TouchUp);
}

bool SceneTest::tapEnabled(const std::string& name) { return obj(name).getComponent<TapButton>()->enabled(); }

std::vector<std::string> SceneTest::errors() const {
  std::vector<std::string> out;
  // The match is case-sensitive and anywhere in the line; a line that mentions a sprite image is
  // dropped even if it reports an error.
  for (auto& l : log.lines)
    if (l.find("error") != std::string::npos && l.find("sprite image") == std::string::npos) out.push_back(l);
  return out;
}

std::size_t SceneTest::lines(const std::string& text) const {
  return static_cast<std::size_t>(std::count(log.lines.begin(), log.lines.end(), text));
}

void SceneTest::usePrefsFolder(const std::string& stem) {
  static int serial = 0;
  // The process id separates test programs running at once, the serial the folders within one; the
  // removal below clears leftovers of an earlier process with the same id.
  prefsDir =
      std::filesystem::temp_directory_path() / (stem + "_" + std::to_string(getpid()) + "_" + std::to_string(++serial));
  std::filesystem::remove_all(prefsDir);
  prefs = std::make_unique<eng::Prefs>(prefsDir.string());
  eng::Prefs::setCurrent(prefs.get());
}

void SceneTest::dropPrefsFolder() {
  // Prefs stops being current before it is destroyed, so no pointer to it dangles, and the folder
  // goes last. Without an earlier usePrefsFolder() the path is empty and nothing is removed.
  eng::Prefs::setCurrent(nullptr);
  prefs.reset();
  if (!prefsDir.empty()) std::filesystem::remove_all(prefsDir);
}

void SceneTest::recordLoads(std::function<void(int index)> then) {
  engine->scenes().setBuildList({"s0", "s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8"});
  // The loader keeps a pointer to this fixture, so it must not run after the fixture is gone.
  engine->scenes().setLoader([this, then = std::move(then)](const std::string&, std::string&) {
    const int index = engine->scenes().current();
    loaded.push_back(index);
    // Unloading comes before the callback; the other way round it would throw away the scene that
    // the callback builds.
    engine->unloadScene();
    if (then) then(index);
    return true;
  });
}

}  // namespace testing_support
