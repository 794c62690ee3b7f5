/*
 * Builds a small checkout world in code and plays it for the tests through its keys, tap messages
 * and pointer. SetUp starts the world, then begin fills the order and seeds the random numbers
 * before build makes the objects, and one frame lets the controller start. Helpers find objects by
 * the names given in build, so renaming one there breaks them. Rounds go through ringUp, which
 * types the price, accepts it, drags the product and waits for the controller's count to rise.
 * Helpers that assert return only from themselves, so callers check HasFatalFailure afterwards.
 */
#include "tests/game/scenes/08_checkout/checkout_scene.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/platform/ads/ads_sdk.h"
#include "engine/platform/app_services.h"
#include "engine/render/animation.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/render/text_mesh.h"
#include "engine/scene_file/scene_file.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui.h"
#include "game/ads/mob_ads_network.h"
#include "game/frame/drop_target.h"
#include "game/frame/effects/tween_effects.h"
#include "game/frame/game_rules.h"
#include "game/frame/order.h"
#include "game/frame/scene_helpers.h"
#include "game/frame/sound/sound_manager.h"
#include "game/frame/tap_button.h"
#include "game/register_game.h"
#include "game/scenes/07_shop/shop_floor.h"
#include "game/scenes/08_checkout/checkout_counter.h"

namespace checkout_test {

using eng::GameObject;

namespace {
// Landing spots in the panel, one per denomination.
const std::pair<const char*, glm::vec3> kSpots[] = {{"pbill100", {-1.2f, 0.6f, 0}}, {"pbill50", {-0.4f, 0.6f, 0}},
                                                    {"pbill20", {0.4f, 0.6f, 0}},   {"pbill10", {1.2f, 0.6f, 0}},
                                                    {"pbill5", {-0.8f, -0.4f, 0}},  {"pbill2", {0, -0.4f, 0}},
                                                    {"pbill1", {0.8f, -0.4f, 0}}};
}  // namespace

void CheckoutScene::SetUp() {
  usePrefsFolder("cw_checkout");
  eng::Config config = codeBuiltScene();
  config.ads = eng::ads::Settings{};
  startWorld(config);
  recordLoads();
}

// The order is a singleton that outlives the world, so its cart and product are emptied here or
// they would leak into the next test. Tests that loop over cases call this and then SetUp to get a
// fresh world for each case.
void CheckoutScene::TearDown() {
  stopWorld();
  game::Order::get().cart.clear();
  game::Order::get().product = 0;
  dropPrefsFolder();
}

// Cart and seed are set before the controller exists, so its first frame already works from them.
// When this returns, the first product and its price are showing, and the same seed gives the same
// prices again.
void CheckoutScene::begin(std::vector<int> items, std::uint64_t seed) {
  game::Order::get().cart = std::move(items);
  game::Order::get().product = game::kNailPolish;
  eng::Random::get().seed(seed);
  build();
  frame();
}

void CheckoutScene::hint(const std::string& name) { game::spriteOf(spriteObj(name)).color.a = 0; }

// Needs canvas_ and controller_ to be set already: the key becomes a child of the first and sends
// its message to the second.
GameObject& CheckoutScene::uiKey(const std::string& name, const std::string& message, const std::string& argument) {
  GameObject& o = make(name, canvas_);
  auto& b = o.addComponent<eng::UIButton>();
  b.target = controller_;
  b.message = message;
  b.argument = argument;
  return o;
}

// The object's name is also the message its tap sends, so it must be "home" or "replay" as the
// controller knows them. It starts at zero width and height with its effect off, and the end of
// the payment brings both up.
void CheckoutScene::endButton(const std::string& name) {
  GameObject& o = spriteObj(name, nullptr, {name == "home" ? -1.0f : 1.0f, 0, 0});
  o.transform().setLocalScale({0, 0, 1});
  auto& b = o.addComponent<TapButton>();
  b.targetObject = controller_;
  b.TouchUp = name;
  o.addComponent<ButtonEffect>().setEnabled(false);
}

void CheckoutScene::build() {
  mainCamera(1.0f);  // the controller sets 1.5

  usualSounds().clickSound = "click";
  {
    eng::Engine::DeferWake later(*engine);  // it checks its package name when it wakes
    make("ads").addComponent<MobAdsNetwork>().PackageName = "com.example.workshop";
  }
  // Runs after the deferring scope has closed, so the ad manager wakes with its package name
  // already set.
  engine->awakeAll();

  // Made now without its component, because the keys and end buttons below need it as their
  // target. The component itself is added last, when the rest of the scene is in place.
  controller_ = &make("s7_Final");
  GameObject& cover = make("loadingCover");
  auto& bar = game::spriteOf(spriteObj("bar", &cover));
  bar.drawMode = "sliced";
  bar.size = {0, 0.28f};
  GameObject& mask = make("mask");

  spriteObj("item", nullptr, {-6.13f, -2.41f, 0});
  GameObject& tag = spriteObj("free-tag", nullptr, {-2.24f, -1.4f, 0});
  make("label", &tag).addComponent<eng::TextMesh>().text = "price";
  GameObject& priceText = make("price", &tag);
  priceText.addComponent<eng::TextMesh>();
  GameObject& lines = spriteObj("lines");
  auto& clip = lines.addComponent<eng::AnimationClip>();
  clip.name = "run";
  clip.frames = {""};
  lines.addComponent<eng::Animator>();

  canvas_ = &make("Canvas");
  canvas_->addComponent<eng::Canvas>();
  for (int d = 0; d <= 9; ++d) uiKey("key" + std::to_string(d), "typeCharacterOnCalculator", std::to_string(d));
  // "plus" and "equal" start switched off. The controller lights "plus" when one of the first four
  // prices matches and "equal" when the fifth does.
  uiKey("plus", "typeCharacterOnCalculator", "+").getComponent<eng::UIButton>()->interactable = false;
  uiKey("clear", "removeAllTypedTextOnCalculator", "");
  uiKey("equal", "EqualButtonOnCalculator", "").getComponent<eng::UIButton>()->interactable = false;
  GameObject& userArea = make("UserArea", canvas_);
  userArea.addComponent<eng::UIText>();
  GameObject& totalArea = make("TotalArea", canvas_);
  totalArea.addComponent<eng::UIText>();

  // Hints start fully transparent; the tests read an alpha of 1 as a lit hint.
  for (const char* h : {"pointer_1", "pointer_2", "pointer_3"}) hint(h);
  for (const char* p : {"task", "hit1", "hit2", "hit3", "endtask"}) particles(p);
  eng::find("endtask")->addComponent<eng::AudioSource>().clip = "chime";

  GameObject& bag = make("col", nullptr, {kBag.x, kBag.y, 0});
  bag.addComponent<eng::BoxCollider>().size = {2, 2, 0.2f};
  bag.addComponent<eng::Rigidbody>();
  bag.addComponent<DropTarget>().setEnabled(false);

  // Wallet and panel start closed at scale zero. The seven landing spots are children of the
  // panel, so its child count is 7 before any note is paid.
  GameObject& wallet = spriteObj("wallet", nullptr, {3, 1.5f, 0});
  wallet.transform().setLocalScale({0, 0, 0});
  make("NoteParent", &wallet);
  GameObject& popup = spriteObj("popup", nullptr, {-3, 1.5f, 0});
  popup.transform().setLocalScale({0, 0, 0});
  for (const auto& [name, at] : kSpots) make(name, &popup, at);
  // The receipt waits above the view at y 9 and slides down to 0.5 after payment.
  spriteObj("slip", nullptr, {-0.42f, 9, 1});
  endButton("home");
  endButton("replay");

  auto& c = controller_->addComponent<CheckoutCounter>();
  c.priceTag = &priceText;
  c.UserAreaText = &userArea;
  c.totalAreaText = &totalArea;
  c.Obj = &cover;
  c.mask = &mask;
  // Seven textures, smallest note first: index 0 is the 1 and index 6 the 100.
  for (int i = 0; i < 7; ++i) c.arrayOfNotesTextures.push_back("notes/note" + std::to_string(i));
}

CheckoutCounter& CheckoutScene::checkout() { return eng::require<CheckoutCounter>("s7_Final"); }

bool CheckoutScene::keyOn(const std::string& name) { return obj(name).getComponent<eng::UIButton>()->interactable; }

bool CheckoutScene::key(const std::string& name) {
  if (!keyOn(name)) return false;
  obj(name).getComponent<eng::UIButton>()->click();
  return true;
}

// A key that is switched off is skipped silently, since the result of key is not looked at. "12+"
// presses key1, key2 and plus in turn.
void CheckoutScene::type(const std::string& keys) {
  for (char ch : keys) key(ch == '+' ? std::string("plus") : "key" + std::string(1, ch));
}

std::string CheckoutScene::display() { return obj("UserArea").getComponent<eng::UIText>()->text; }
std::string CheckoutScene::total() { return obj("TotalArea").getComponent<eng::UIText>()->text; }
std::string CheckoutScene::price() { return obj("price").getComponent<eng::TextMesh>()->text; }

void CheckoutScene::bagItem() {
  // The product slides in from the left, so it counts as arrived once x passes -2.241, a
  // thousandth short of the counter. Pressing sooner would grab it before it can be dragged.
  ASSERT_TRUE(runUntil([&] { return obj("item").transform().position().x > kCounter.x - 1e-3f; }, 2));
  const glm::vec3 at = obj("item").transform().position();
  press({at.x, at.y});
  moveTo(kBag);
  // This frame lets the drag follow the pointer to the bag before the release ends it.
  frame();
  release();
}

void CheckoutScene::ringUp() {
  // The count runs from 0, so 4 means the fifth product. Both values are read before typing,
  // because bagging the product raises the count.
  const bool fifth = checkout().arrayIndexCount == 4;
  const int before = checkout().arrayIndexCount;
  type(price());
  if (fifth) {
    ASSERT_TRUE(key("equal"));
  } else {
    type("+");
  }
  bagItem();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(runUntil([&] { return checkout().arrayIndexCount == before + 1; }, 2)) << "product " << before;
}

void CheckoutScene::ringUpAll() {
  for (int k = 0; k < 5; ++k) {
    ringUp();
    ASSERT_FALSE(HasFatalFailure());
  }
}

void CheckoutScene::tap(GameObject& o) {
  auto* b = o.getComponent<TapButton>();
  ASSERT_NE(b, nullptr) << o.name() << " has no tap button";
  ASSERT_TRUE(b->enabled()) << o.name() << "'s tap button is disabled";
  // A number of 0 means the message goes without an argument, which is why notes are numbered from
  // 1.
  if (b->ObjectNumber != 0)
    eng::sendMessage(*b->targetObject, b->TouchUp, b->ObjectNumber);
  else
    eng::sendMessage(*b->targetObject, b->TouchUp);
}

// False also for an object that has no tap button at all.
bool CheckoutScene::tapEnabled(GameObject& o) {
  auto* b = o.getComponent<TapButton>();
  return b && b->enabled();
}

bool CheckoutScene::logged(const std::string& line) const {
  return std::find(log.lines.begin(), log.lines.end(), line) != log.lines.end();
}

float CheckoutScene::alpha(const std::string& name) { return game::spriteOf(obj(name)).color.a; }

int CheckoutScene::started(const std::string& clip) const {
  return audio->count(eng::RecordingAudio::Event::Start, clip);
}

}  // namespace checkout_test
