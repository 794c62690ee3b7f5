// What the bottling controller relies on in scene file 6, and what makes the
// scene playable: the named objects with their tags, colliders, bodies and
// start states, the "next" binding, and the geometry the code's fixed places
// meet: the polish under each bottle's window at both of its places, a landed
// cap clear of its place yet droppable on it, the box target holding every
// slot and no bottle waiting to be capped, the closed box over the boxed
// bottles.
// The shared wiring check (every scene of the build list) covers the
// binding's operation and the resources the file names.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/platform/prefs.h"
#include "engine/render/animation.h"
#include "engine/render/camera.h"
#include "engine/render/image_cache.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/scene_file/scene_file.h"
#include "engine/tween/tweens.h"
#include "game/frame/drop_target.h"
#include "game/frame/effects/tween_effects.h"
#include "game/frame/sound/sound_manager.h"
#include "game/frame/tap_button.h"
#include "game/register_game.h"
#include "game/scenes/06_bottling/bottling_drag.h"
#include "game/scenes/06_bottling/bottling_line.h"
#include "tests/support/components.h"

namespace {

constexpr float kBannerBottom = 2.4f;  // the top 0.8 units of the view hold the ad banner
constexpr float kViewHalfW = 4.8f, kViewHalfH = 3.2f;

// Places the controller moves things to (local to their parents).
constexpr glm::vec3 kCappingPlace = {-5.16f, 0.25f, 0};
constexpr glm::vec3 kCapArrives = {-0.51f, 0.72f, 0};
constexpr glm::vec3 kCapOn = {0, 0.56f, 0};
constexpr glm::vec3 kBoxPlace = {2.76f, -1.76f, 0};
constexpr glm::vec3 kCoverPlace = {2.75f, -1.14f, 0};
constexpr glm::vec3 kTallFill = {-0.008f, -0.568f, 0};
constexpr glm::vec3 kSlots[3] = {{0.66f, 0.29f, 0}, {0, 0.29f, 0}, {-0.66f, 0.29f, 0}};

struct Rect {
  glm::vec2 lo, hi;
  bool overlaps(const Rect& o) const { return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y; }
  bool holds(glm::vec2 p) const { return p.x > lo.x && p.x < hi.x && p.y > lo.y && p.y < hi.y; }
};

class BottlingFile : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Prefs::setCurrent(&prefs);
    eng::ImageCache::get().setRoot(std::string(CW_SOURCE_DIR) + "/assets");
    eng::registerBuiltinComponents();
    game::registerGame();
    engine = std::make_unique<eng::Engine>();
    eng::installTweens(*engine);
    std::string error;
    ASSERT_TRUE(eng::loadSceneFile(*engine, std::string(CW_SOURCE_DIR) + "/assets/scenes/6_nail_polish.json", error))
        << error;
  }
  void TearDown() override {
    engine.reset();
    eng::Prefs::setCurrent(nullptr);
  }

  eng::GameObject* findIn(eng::GameObject& root, const std::string& name) {
    if (root.name() == name) return &root;
    for (auto* c : root.children())
      if (auto* hit = findIn(*c, name)) return hit;
    return nullptr;
  }
  eng::GameObject& obj(const std::string& name) {
    for (auto* r : engine->roots())
      if (auto* o = findIn(*r, name)) return *o;
    ADD_FAILURE() << "the scene has no object \"" << name << "\"";
    throw eng::MissingObject(name);
  }
  template <class T>
  T& component(eng::GameObject& o) {
    return testing_support::component<T>(o);
  }
  template <class T>
  T& component(const std::string& name) {
    return component<T>(obj(name));
  }
  eng::SpriteRenderer& sprite(eng::GameObject& o) { return component<eng::SpriteRenderer>(o); }

  // The collider's box in the world (no rotation in this scene).
  Rect box(eng::GameObject& o) {
    auto& c = component<eng::BoxCollider>(o);
    const glm::vec3 s = o.transform().lossyScale();
    const glm::vec2 half = glm::vec2(c.size.x * s.x, c.size.y * s.y) / 2.0f;
    const glm::vec2 at = glm::vec2(c.worldCenter());
    return {at - half, at + half};
  }
  // A child can take it: 1.2 across, inside the view and clear of the banner.
  void expectTouchable(eng::GameObject& o) {
    SCOPED_TRACE(o.name());
    const Rect r = box(o);
    EXPECT_GE(r.hi.x - r.lo.x, 1.2f);
    EXPECT_GE(r.hi.y - r.lo.y, 1.2f);
    const glm::vec3 p = o.transform().position();
    EXPECT_LT(std::abs(p.x), kViewHalfW);
    EXPECT_GT(p.y, -kViewHalfH);
    EXPECT_LE(r.hi.y, kBannerBottom) << "reaches under the banner";
  }
  void moveTo(const std::string& name, glm::vec3 local) { obj(name).transform().setLocalPosition(local); }

  eng::Prefs prefs;
  std::unique_ptr<eng::Engine> engine;
};

TEST_F(BottlingFile, ControllerCameraSoundsAndLoadingCover) {
  auto& c = component<BottlingLine>("s5_Nailpolish");
  EXPECT_EQ(c.Obj.get(), &obj("loadingCover"));
  auto& camera = obj("Main Camera");
  EXPECT_EQ(camera.tag(), "MainCamera");
  EXPECT_EQ(component<eng::Camera>(camera).halfWidth(), kViewHalfW);
  auto& sounds = component<SoundManager>("SoundManager");
  EXPECT_FALSE(sounds.whistle.empty());
  EXPECT_FALSE(sounds.otherSound.empty());
  EXPECT_FALSE(sounds.arrayOfCheerUps.empty());

  auto& cover = obj("loadingCover");
  EXPECT_TRUE(cover.activeSelf());
  auto& bar = sprite(*findIn(cover, "bar"));
  EXPECT_TRUE(bar.sliced() || bar.tiled());
  EXPECT_LT(bar.size.x, 0.8f) << "the bar starts short of the width that asks for the interstitial";
  const Rect shield = box(cover);
  EXPECT_TRUE(shield.holds({-kViewHalfW + 0.01f, -kViewHalfH + 0.01f}) &&
              shield.holds({kViewHalfW - 0.01f, kViewHalfH - 0.01f}))
      << "the cover takes every press while the bar grows";
  for (const char* n : {"cap1", "pack1", "next"})
    EXPECT_LT(cover.transform().position().z, obj(n).transform().position().z) << n;
}

// Each bottle: tag, a disabled collider, the fill behind, the glass in front
// and the cap place hidden with a collider; the polish fills the window both
// where the scene puts it and at the code's place for the wide bottle.
TEST_F(BottlingFile, BottlesWithTheirPolishGlassAndCapPlace) {
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    const std::string N = std::to_string(n);
    auto& b = obj("pack" + N);
    EXPECT_EQ(b.tag(), "packs");
    EXPECT_FALSE(component<eng::BoxCollider>(b).enabled()) << "a bottle counts only once capped";
    EXPECT_EQ(b.getComponent<BottlingDrag>(), nullptr);
    ASSERT_GE(b.childCount(), 3u);
    auto& fill = b.child(0);
    EXPECT_EQ(fill.name(), "colorMold" + N);
    EXPECT_LT(sprite(fill).sortingOrder, sprite(b).sortingOrder) << "the polish shows through the window";
    EXPECT_GT(sprite(b.child(1)).sortingOrder, sprite(b).sortingOrder) << "the glass is in front";
    EXPECT_LT(sprite(b).sortingOrder, 60) << "a held bottle rises above the rest";
    auto& place = b.child(2);
    EXPECT_EQ(place.name(), "cap" + N + "a");
    EXPECT_EQ(sprite(place).color.a, 0) << "cap places start hidden";
    EXPECT_GT(place.transform().localScale().x * place.transform().localScale().y, 0)
        << "a flat place never meets the cap";
    component<eng::BoxCollider>(place);

    // The liquid box of bottle s (the lab's art): centre x -0.017 (0.1 for
    // the wide one), bottom 0.56 below the bottle's centre.
    auto& fs = sprite(fill);
    for (int s = 1; s <= 9; ++s) {
      fs.sprite = "s1_Lipstick/Nail Polish Mixing/Uncolored Fills/color" + std::to_string(s);
      const glm::vec3 at = s == 3 ? kTallFill : fill.transform().localPosition();
      const glm::vec2 size = fs.drawnSize();
      EXPECT_NEAR(at.x + (0.5f - fs.pivot.x) * size.x, s == 3 ? 0.1f : -0.017f, 0.02f) << "shape " << s;
      EXPECT_NEAR(at.y - fs.pivot.y * size.y, -0.56f, 0.02f) << "shape " << s;
    }
  }
}

// The sprites the code loads at run time, for every mold shape.
TEST_F(BottlingFile, EveryShapeHasItsBottleAndPolish) {
  namespace fs = std::filesystem;
  const fs::path res = fs::path(CW_SOURCE_DIR) / "assets" / "Resources" / "s1_Lipstick" / "Nail Polish Mixing";
  for (int s = 1; s <= 9; ++s) {
    const std::string n = std::to_string(s);
    EXPECT_TRUE(fs::is_regular_file(res / "Empty Bottles" / ("mold" + n + ".svg"))) << s;
    EXPECT_TRUE(fs::is_regular_file(res / "Uncolored Fills" / ("color" + n + ".svg"))) << s;
  }
}

// A cap lands clear of its place (a press would cap at once otherwise), can
// be dropped on it, and is a body the handler can sit on.
TEST_F(BottlingFile, CapsLandClearOfTheirPlaceAndDropOnIt) {
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    const std::string N = std::to_string(n);
    auto& cap = obj("cap" + N);
    EXPECT_EQ(cap.tag(), "caps");
    component<eng::Rigidbody>(cap);
    EXPECT_EQ(cap.getComponent<DropTarget>(), nullptr) << "dragcap gives the handler";
    ASSERT_GE(cap.childCount(), 1u);
    sprite(cap.child(0));
    EXPECT_GT(box(cap).lo.y, kViewHalfH) << "caps wait above the view";

    moveTo("pack" + N, kCappingPlace);
    moveTo("cap" + N, kCapArrives);
    expectTouchable(cap);
    expectTouchable(obj("pack" + N));
    auto& place = obj("cap" + N + "a");
    EXPECT_FALSE(box(cap).overlaps(box(place)));
    cap.transform().setPosition(place.transform().position());
    EXPECT_TRUE(box(cap).overlaps(box(place)));
    // The place's capped spot is on the neck, inside the bottle's top.
    place.transform().setLocalPosition(kCapOn);
    EXPECT_LT(place.transform().position().y, obj("pack" + N).transform().position().y + 1.2f);
  }
}

// The box target is the host the handler needs, holds the three slots and
// touches no bottle waiting at the capping place; the closed box takes them.
TEST_F(BottlingFile, BoxTargetSlotsAndLid) {
  auto& target = obj("boxCol");
  auto& col = component<eng::BoxCollider>(target);
  EXPECT_TRUE(col.isTrigger);
  EXPECT_FALSE(col.enabled());
  component<eng::Rigidbody>(target);
  EXPECT_FALSE(component<DropTarget>(target).enabled());
  col.setEnabled(true);
  const Rect drop = box(target);
  EXPECT_LE(drop.hi.y, kBannerBottom);

  moveTo("box", kBoxPlace);
  moveTo("cover", kCoverPlace);
  auto& packs = obj("Packs");
  EXPECT_EQ(packs.transform().lossyScale(), glm::vec3(1));
  const glm::vec2 lid = glm::vec2(obj("cover").transform().position());
  const auto& lidSprite = sprite(obj("cover"));
  const glm::vec2 lidSize = lidSprite.drawnSize();
  const Rect lidRect{lid - lidSprite.pivot * lidSize, lid + (glm::vec2(1) - lidSprite.pivot) * lidSize};
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    const glm::vec2 slot = glm::vec2(packs.transform().transformPoint(kSlots[n - 1]));
    EXPECT_TRUE(drop.holds(slot));
    EXPECT_TRUE(lidRect.holds(slot + glm::vec2(0, 0.6f))) << "the closed box takes the capped top";
    moveTo("pack" + std::to_string(n), kCappingPlace);
    auto& b = obj("pack" + std::to_string(n));
    component<eng::BoxCollider>(b).setEnabled(true);
    EXPECT_FALSE(box(b).overlaps(drop)) << "a capped bottle would be boxed where it stands";
  }
  EXPECT_GT(sprite(obj("cover")).sortingOrder, 21) << "the closed front is drawn over the caps";
  EXPECT_EQ(sprite(obj("pointer_1")).color.a, 0) << "the hint starts hidden";
}

TEST_F(BottlingFile, NextLineGearsAndEffects) {
  auto& next = obj("next");
  auto& tap = component<TapButton>(next);
  EXPECT_EQ(tap.TouchUp, "next");
  ASSERT_TRUE(tap.targetObject);
  EXPECT_NE(tap.targetObject->getComponent<BottlingLine>(), nullptr);
  EXPECT_EQ(next.transform().localScale().x, 0) << "next pops up at the end";
  if (auto* arrow = next.getComponent<LeftArrowEffect>()) {
    EXPECT_FALSE(arrow->enabled());
  }
  next.transform().setLocalScale(glm::vec3(1));
  expectTouchable(next);

  EXPECT_FALSE(component<eng::Animator>("Lines").enabled()) << "the line runs only while a bottle rides";
  auto* clip = obj("Lines").getComponent<eng::AnimationClip>();
  ASSERT_NE(clip, nullptr);
  EXPECT_GE(clip->frames.size(), 2u);
  ASSERT_GT(obj("gears").childCount(), 0u);
  for (auto* g : obj("gears").children()) sprite(*g);

  for (const char* p : {"task", "hit1", "hit2", "hit3", "endtask"})
    EXPECT_FALSE(component<eng::ParticleSystem>(p).playOnAwake) << p;
  EXPECT_FALSE(component<eng::AudioSource>("endtask").clip.empty());
}

}  // namespace
