/*
 * Builds a small shop out of bare objects and gives the shop tests a pointer and messages to play
 * it with. SetUp starts an empty code-built world and begin() fills it and runs a frame. A test
 * then usually waits in untilShopping() before it drags products or taps buttons, because the
 * controller adds the drags and turns the buttons on only after some time. The cart and the rate
 * offers live in the shared Order, outside the world, so they are reset on both sides of each
 * test.
 */
#include "tests/game/scenes/07_shop/shop_scene.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/platform/app_services.h"
#include "engine/render/animation.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/scene_file/scene_file.h"
#include "engine/tween/tweens.h"
#include "game/frame/drop_target.h"
#include "game/frame/game_rules.h"
#include "game/frame/order.h"
#include "game/frame/scene_helpers.h"
#include "game/frame/sound/sound_manager.h"
#include "game/frame/tap_button.h"
#include "game/menus/rate_us.h"
#include "game/register_game.h"
#include "game/scenes/07_shop/shop_drag.h"
#include "game/scenes/07_shop/shop_floor.h"

namespace shop_test {

using eng::GameObject;

namespace {

// Order outlives the world, so a product left in its cart by one test would be counted by the
// next.
void resetShared() {
  game::Order::get().cart.clear();
  game::Order::get().lastCartItem.clear();
  game::Order::get().rateOffers = 0;
}

// A name must be "item" and two digits: build() reads the number from the fifth character on.
struct Shelf {
  const char* name;
  glm::vec2 at;
};
const Shelf kShelf[] = {{"item07", {-3, 1.5f}},   {"item12", {-1.5f, 1.5f}}, {"item03", {0, 1.5f}},
                        {"item01", {1.5f, 1.5f}}, {"item05", {3, 1.5f}},     {"item09", {-3, 0}},
                        {"item10", {1.5f, 0}}};

}  // namespace

void ShopScene::SetUp() {
  usePrefsFolder("cw_shop");
  startWorld(codeBuiltScene());
  recordLoads();
  resetShared();
}

// The world stops first, so its objects are gone before the cart and the prefs folder they work
// with are cleared.
void ShopScene::TearDown() {
  stopWorld();
  resetShared();
  dropPrefsFolder();
}

// DOWN and UP are message names sent to TARGET on press and release; an empty one stands for no
// message, as in the rate box.
GameObject& ShopScene::button(const std::string& name, GameObject* target, const std::string& down,
                              const std::string& up, glm::vec3 at) {
  GameObject& o = spriteObj(name, nullptr, at);
  auto& b = o.addComponent<TapButton>();
  b.targetObject = target;
  b.TouchDown = down;
  b.TouchUp = up;
  return o;
}

void ShopScene::begin(float barWidth) {
  build(barWidth);
  frame();
}

// The order matters: links are looked up by name, so "next" must exist before buildRateBox() and
// the rate box before the controller's fields are set. ShopFloor is added last, when everything it
// is linked to is there.
void ShopScene::build(float barWidth) {
  mainCamera(1.0f);  // the controller sets 1.5

  usualSounds();

  controller_ = &make("s6_Shop");
  GameObject& cover = make("loadingCover", nullptr, {0, 0, -5});
  auto& bar = *spriteObj("bar", &cover).getComponent<eng::SpriteRenderer>();
  bar.drawMode = "sliced";
  bar.size = {barWidth, 0.28f};

  GameObject& character = spriteObj("Character (0)", nullptr, {-7, 0.38f, 1});
  // One empty frame is enough for a clip here: the tests read the animator's "Walking" flag, not
  // the picture.
  for (const char* c : {"idle", "walk"}) {
    auto& clip = character.addComponent<eng::AnimationClip>();
    clip.name = c;
    clip.frames = {""};
  }
  auto& anim = character.addComponent<eng::Animator>();
  anim.clip = "idle";
  anim.transitions = {"Walking:walk"};

  // The buttons start at scale 0 in x and y, so they have no visible size until the game's code
  // scales them up.
  for (auto [name, down, x] : {std::tuple{"BtnRight", "NextBtn", 4.0f}, std::tuple{"BtnLeft", "BackBtn", -4.0f}})
    button(name, controller_, down, "BtnUp", {x, -2.6f, -1}).transform().setLocalScale({0, 0, 1});
  button("next", controller_, "next", "nextUp", {3.5f, -1, -1}).transform().setLocalScale({0, 0, 1});

  GameObject& items = make("Items");
  int k = 0;
  for (const Shelf& s : kShelf) {
    GameObject& p = spriteObj(s.name, &items, {s.at.x, s.at.y, 0});
    p.setTag("items");
    auto& sprite = game::spriteOf(p);
    sprite.sortingOrder = 10 + ++k;
    // The picture's number has no leading zero: "item07" skips five characters and gives item7,
    // "item12" skips four and gives item12.
    sprite.sprite = std::string("8 Cosmetics Shop/AllItems/item") + (s.name[4] == '0' ? s.name + 5 : s.name + 4);
    p.addComponent<eng::BoxCollider>().size = {1, 1, 0.2f};
  }
  // Here the name says 7 and the picture says 3, so a test can tell which of the two the code goes
  // by.
  game::spriteOf(*eng::find("item07")).sprite = "8 Cosmetics Shop/AllItems/item3";

  GameObject& col = make("col", nullptr, {kCart.x, kCart.y, 0});
  auto& box = col.addComponent<eng::BoxCollider>();
  box.size = {2, 1.2f, 0.2f};
  box.isTrigger = true;
  col.addComponent<eng::Rigidbody>();
  col.addComponent<DropTarget>().setEnabled(false);
  make("shopItems", nullptr, {kCart.x, kCart.y, 0});
  for (const char* p : {"task", "hit1", "hit2", "hit3", "endtask"}) make(p).addComponent<eng::ParticleSystem>();
  eng::find("endtask")->addComponent<eng::AudioSource>().clip = "pop";

  buildRateBox();
  auto& c = controller_->addComponent<ShopFloor>();
  c.character = &character;
  c.Obj = &cover;
  c.rateUsBox = eng::findObject("rateBox");
  c.nextButton = eng::findObject("next");
  eng::find("rateBox")->setActive(false);
}

// Needs "next" to exist already. The answers stand at depth -3.5, in front of the box at -3, whose
// wide collider would otherwise lie before them.
void ShopScene::buildRateBox() {
  GameObject& box = make("rateBox", nullptr, {0, 0, -3});
  box.addComponent<eng::BoxCollider>().size = {9.8f, 6.6f, 0.2f};
  auto& rate = box.addComponent<RateUs>();
  rate.rateUsBox = &box;
  rate.nextBtn = eng::findObject("next");
  for (auto [name, up, x] : {std::tuple{"rateYes", "BtnYes", -1.2f}, std::tuple{"rateNo", "BtnNo", 1.2f}}) {
    GameObject& b = button(name, &box, "", up, {x, -1, -3.5f});
    b.setParent(&box);
  }
}

ShopFloor& ShopScene::shop() { return eng::require<ShopFloor>("s6_Shop"); }

// A failed ASSERT leaves only this helper, not the test that called it; a test that must stop
// there has to check HasFatalFailure() itself.
void ShopScene::untilShopping() {
  ASSERT_TRUE(runUntil([&] { return has<ShopDrag>("item01") && tapEnabled("BtnLeft"); }, 8)) << "never shopping";
}

// The pointer stays down at the end, so the test can look at the held product before it calls
// release().
void ShopScene::dragTo(const std::string& name, glm::vec2 to) {
  const glm::vec3 at = obj(name).transform().position();
  press({at.x, at.y});
  moveTo(to);
  frame();
}

void ShopScene::dropInCart(const std::string& name) {
  dragTo(name, kCart);
  release();
}

// Sends the message straight to the target, with no pointer and no TouchDown. The button's enabled
// state is therefore checked here, since nothing else on this path would refuse a disabled one.
void ShopScene::tapUp(const std::string& name) {
  auto* b = obj(name).getComponent<TapButton>();
  ASSERT_NE(b, nullptr) << name << " has no tap button";
  ASSERT_TRUE(b->enabled()) << name << "'s tap button is disabled";
  eng::sendMessage(*b->targetObject, b->TouchUp);
}

bool ShopScene::walking() { return obj("Character (0)").getComponent<eng::Animator>()->getBool("Walking"); }

float ShopScene::characterX() { return obj("Character (0)").transform().position().x; }

int ShopScene::order(const std::string& name) { return game::spriteOf(obj(name)).sortingOrder; }

}  // namespace shop_test
