/*
 * Checks which registered use a DropTarget picks when a box lands on its host, and what is left of
 * a host that retires during the entry. Each test gives a host a trigger box at the origin, drops
 * a second box on the same spot, steps the physics and compares the names that the uses' enter
 * callbacks wrote to a shared list. Uses are registered through static calls and outlive a test's
 * engine, so the fixture remembers their names and takes them out again afterwards. The last test
 * needs no fixture and looks the components up in the registry after registerFrame.
 */
#include "game/frame/drop_target.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "engine/input/interaction.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "game/frame/register_frame.h"
#include "game/frame/scene_helpers.h"

namespace {

using eng::GameObject;

// Which use an entry reaches, with stand-in uses registered under test names.
class Dispatch : public ::testing::Test {
 protected:
  void SetUp() override {
    auto use = [this](std::string name, std::string controller, bool (*host)(const GameObject&)) {
      names.push_back(name);
      DropTarget::addUse(
          {.name = name, .controller = controller, .host = host, .enter = [](DropTarget& self, GameObject&) {
             calls().push_back(self.use()->name);
           }});
    };
    // Registration order matters: a testBox tagged testTag fits all three uses, and with
    // controllerA in the scene both the first and the third qualify, so the earlier one must win.
    use("test box A", "controllerA", [](const GameObject& o) { return o.name() == "testBox"; });
    use("test box B", "controllerB", [](const GameObject& o) { return o.name() == "testBox"; });
    use("test tag", "controllerA", [](const GameObject& o) { return o.compareTag("testTag"); });
    calls().clear();
  }
  void TearDown() override {
    for (auto& n : names) DropTarget::removeUse(n);
  }
  // Static because the enter callbacks capture nothing and so have no fixture to write to; SetUp
  // and drop() empty it, as it would otherwise carry names over from one test to the next.
  static std::vector<std::string>& calls() {
    static std::vector<std::string> c;
    return c;
  }
  GameObject& box(const std::string& name, glm::vec3 at = {}) {
    auto& o = engine.createObject(name);
    o.transform().setPosition(at);
    o.addComponent<eng::SpriteRenderer>();
    o.addComponent<eng::BoxCollider>().isTrigger = true;
    return o;
  }
  GameObject& target(const std::string& name) {
    auto& o = box(name);
    o.addComponent<eng::Rigidbody>();
    o.addComponent<DropTarget>();
    return o;
  }
  // Drops a box on the host and takes it away again.
  std::vector<std::string> drop() {
    calls().clear();
    GameObject& dropped = box("dropped");
    interaction->physics().step();
    engine.destroy(dropped);
    engine.frame(1.0 / 60);
    return calls();
  }

  std::vector<std::string> names;
  eng::Engine engine;
  // Declared after the engine it is installed on, so it is destroyed first.
  std::unique_ptr<eng::Interaction> interaction = eng::installInteraction(engine);
};

TEST_F(Dispatch, OneUsePerEntryTheSharedHostNameToldApartByTheScenesController) {
  GameObject& host = target("testBox");
  EXPECT_EQ(drop(), std::vector<std::string>{}) << "two uses, neither scene here";
  GameObject& b = engine.createObject("controllerB");
  EXPECT_EQ(drop(), std::vector<std::string>{"test box B"});
  engine.destroy(b);
  engine.createObject("controllerA");
  engine.frame(1.0 / 60);
  EXPECT_EQ(drop(), std::vector<std::string>{"test box A"});
  host.setTag("testTag");  // still named testBox: three uses, the scene's first
  EXPECT_EQ(drop(), std::vector<std::string>{"test box A"});
  engine.destroy(host);
  engine.frame(1.0 / 60);
  GameObject& shelf = target("shelf");
  EXPECT_EQ(drop(), std::vector<std::string>{}) << "a host no use serves does nothing";
  shelf.setTag("testTag");
  EXPECT_EQ(drop(), std::vector<std::string>{"test tag"}) << "a single use needs no scene";
}

TEST_F(Dispatch, ARetiredTargetFinishesItsEntryThenAcceptsNothingMore) {
  DropTarget::addUse({.name = "test retire",
                      .controller = "",
                      .host = [](const GameObject& o) { return o.name() == "retiring"; },
                      .enter =
                          [](DropTarget& self, GameObject&) {
                            // Retiring happens inside the component's own callback: the host no
                            // longer has a DropTarget on the next line, yet self must stay usable
                            // until the callback returns.
                            DropTarget::retire(self.gameObject());
                            calls().push_back(self.gameObject().getComponent<DropTarget>() ? "still" : "gone");
                          }});
  names.push_back("test retire");
  GameObject& host = target("retiring");
  EXPECT_EQ(drop(), std::vector<std::string>{"gone"});
  // The host began with four components, so retiring takes the collider and the rigidbody away
  // together with the DropTarget.
  EXPECT_EQ(host.components().size(), 1u);  // the sprite only
  EXPECT_EQ(drop(), std::vector<std::string>{});
}

TEST(FrameInteraction, SceneFilesCanCreateTheComponents) {
  game::registerFrame();
  auto& r = eng::ComponentRegistry::get();
  for (const char* name : {"Drag", "CollisionScript"}) EXPECT_NE(r.find(name), nullptr) << name;
  const eng::ClassInfo& info = *r.find("CollisionScript")->info;
  EXPECT_NE(info.findField("check"), nullptr);
  EXPECT_NE(info.findField("check2"), nullptr);
}

}  // namespace
