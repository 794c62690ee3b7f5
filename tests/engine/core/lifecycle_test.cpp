/*
 * Pins down when the engine calls the lifecycle hooks of components. A Recorder appends its tag
 * and the hook's name to one shared list; a test then changes objects between frames or from
 * inside an update, and compares the list with the expected order. Tests often clear the list
 * after the setup so that only the step in question remains. Destruction is put off to the end of
 * a frame, so its effects are checked after another frame() call.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "tests/support/log_capture.h"

namespace {

// One list for all recorders, so that the order of calls between different components can be seen
// too.
std::vector<std::string> events;

// Records every lifecycle call as "<tag>.<hook>".
class Recorder : public eng::Behaviour<Recorder> {
 public:
  static constexpr std::string_view kTypeName = "Recorder";
  std::string tag = "r";
  // Lets a test act in the middle of a frame, while the engine is going through its updates.
  std::function<void(Recorder&)> onUpdate;
  void awake() override { events.push_back(tag + ".awake"); }
  void onEnable() override { events.push_back(tag + ".enable"); }
  void start() override { events.push_back(tag + ".start"); }
  void update() override {
    events.push_back(tag + ".update");
    // Runs after the update has been noted, so anything the callback triggers is listed behind
    // "r.update".
    if (onUpdate) onUpdate(*this);
  }
  void onDisable() override { events.push_back(tag + ".disable"); }
  void onDestroy() override { events.push_back(tag + ".destroy"); }
};

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override { events.clear(); }
  eng::Engine engine;
};

TEST_F(Lifecycle, AwakeEnableAtAddStartBeforeFirstUpdateDestroyAtFrameEnd) {
  auto& obj = engine.createObject("a");
  auto& r = obj.addComponent<Recorder>();
  EXPECT_EQ(events, (std::vector<std::string>{"r.awake", "r.enable"}));
  engine.frame(1.0 / 60);
  engine.frame(1.0 / 60);
  EXPECT_EQ(events, (std::vector<std::string>{"r.awake", "r.enable", "r.start", "r.update", "r.update"}));
  events.clear();
  r.onUpdate = [&](Recorder&) { engine.destroy(obj); };
  engine.frame(1.0 / 60);
  // The destroy takes effect at the end of the frame: disable, then destroy.
  EXPECT_EQ(events, (std::vector<std::string>{"r.update", "r.disable", "r.destroy"}));
  EXPECT_EQ(engine.find("a"), nullptr);
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
  auto& obj = engine.createObject("a");
  auto& r = obj.addComponent<Recorder>();
  engine.frame(1.0 / 60);
  events.clear();
  r.onUpdate = [&](Recorder& self) {
    self.onUpdate = nullptr;
    obj.addComponent<Recorder>().tag = "late";  // awake runs with the default tag
  };
  engine.frame(1.0 / 60);
  EXPECT_EQ(events, (std::vector<std::string>{"r.update", "r.awake", "r.enable"}));
  events.clear();
  engine.frame(1.0 / 60);
  // The new component's start comes before the older one's update: pending starts are run ahead of
  // the frame's updates, not just ahead of their own.
  EXPECT_EQ(events, (std::vector<std::string>{"late.start", "r.update", "late.update"}));
}

TEST_F(Lifecycle, InactiveObjectWakesWhenActivatedAndDisabledComponentStartsWhenEnabled) {
  auto& obj = engine.createObject("a");
  obj.setActive(false);
  auto& r = obj.addComponent<Recorder>();
  // Disabled before it has ever woken. Activating the object later runs awake alone, and the
  // enable hook waits for setEnabled(true).
  r.setEnabled(false);
  engine.frame(1.0 / 60);
  EXPECT_TRUE(events.empty());
  obj.setActive(true);
  EXPECT_EQ(events, (std::vector<std::string>{"r.awake"}));
  engine.frame(1.0 / 60);
  EXPECT_EQ(events.size(), 1u) << "a disabled component neither starts nor updates";
  r.setEnabled(true);
  engine.frame(1.0 / 60);
  EXPECT_EQ(events, (std::vector<std::string>{"r.awake", "r.enable", "r.start", "r.update"}));
  events.clear();
  obj.setActive(false);
  EXPECT_EQ(events, (std::vector<std::string>{"r.disable"}));
}

TEST_F(Lifecycle, DeactivatingAParentDisablesChildrenComponents) {
  auto& parent = engine.createObject("p");
  auto& child = engine.createObject("c", &parent);
  // The tag is set after awake and enable have already been logged as "r", which is why the list
  // is cleared before the part under test.
  child.addComponent<Recorder>().tag = "c";
  engine.frame(1.0 / 60);
  events.clear();
  parent.setActive(false);
  // The child's own flag stays true while the hierarchy check also counts the parent, so
  // reactivating the parent can bring the child back as it was.
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  engine.frame(1.0 / 60);
  EXPECT_EQ(events, (std::vector<std::string>{"c.disable"}));
}

TEST_F(Lifecycle, RemovedComponentGetsNoMoreUpdatesAndGoesAtFrameEnd) {
  auto& obj = engine.createObject("a");
  auto& r = obj.addComponent<Recorder>();
  // The Ref notices when its component is gone: it tests false and throws MissingObject on access,
  // where the plain reference r would dangle after the frame.
  eng::Ref<Recorder> ref(&r);
  engine.frame(1.0 / 60);
  events.clear();
  engine.destroy(r);
  EXPECT_EQ(obj.getComponent<Recorder>(), nullptr) << "a component being destroyed is not returned";
  EXPECT_TRUE(ref) << "still alive until the end of the frame";
  engine.frame(1.0 / 60);
  EXPECT_EQ(events, (std::vector<std::string>{"r.disable", "r.destroy"}));
  EXPECT_FALSE(ref);
  EXPECT_THROW(ref->tag, eng::MissingObject);
}

// Asks for another object's destruction from its own onDestroy, which is when the engine is
// already working through the destroyed objects.
struct Chain : eng::Behaviour<Chain> {
  static constexpr std::string_view kTypeName = "Chain";
  eng::GameObject* next = nullptr;
  void onDestroy() override {
    if (next) eng::destroy(*next);
  }
};

TEST_F(Lifecycle, DestroyCallbacksThatDestroyMoreAreFlushedInTheSameFrame) {
  auto& a = engine.createObject("a");
  auto& b = engine.createObject("b");
  a.addComponent<Chain>().next = &b;
  engine.destroy(a);
  // Destroying a queues b during the flush. A single frame must remove both, so the flush has to
  // go on until nothing new is queued.
  engine.frame(1.0 / 60);
  EXPECT_EQ(engine.objectCount(), 0u);
}

}  // namespace
