// What the menu code relies on in scene files 0 and 1: the named objects, their
// components and field links, and which tap button calls which operation (the
// wiring every scene gets is checked by the shared scene wiring check too).
// Art and layout are free; these links are not.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/platform/texts.h"
#include "engine/render/animation.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/render/text_mesh.h"
#include "game/ads/ads_calling_script.h"
#include "game/ads/mob_ads_network.h"
#include "game/frame/off_button_answer.h"
#include "game/frame/sound/bg_sound_controller.h"
#include "game/frame/tap_button.h"
#include "game/menus/ads_test_panel_switch.h"
#include "game/menus/consent_and_policy.h"
#include "game/menus/exit_dialog.h"
#include "game/menus/home_button.h"
#include "game/menus/logo.h"
#include "game/menus/main_menu.h"
#include "game/menus/parent_corner.h"
#include "game/menus/privacy_text.h"
#include "game/menus/selection.h"
#include "game/menus/text_pager.h"
#include "tests/game/menus/menu_scene.h"
#include "tests/support/scene_wiring.h"

namespace {

using menus_test::MenuScene;

// Checks the scene files as data: the tests load a file and run no frames themselves, so
// positions, links and enabled flags are read before the menu animations move anything.
// component() and expectBinding() put the object's name into each failure, so a broken link can be
// found in the scene file.
class SceneContract : public MenuScene {
 protected:
  template <class T>
  T& component(const std::string& name) {
    auto* c = obj(name).getComponent<T>();
    if (!c) {
      ADD_FAILURE() << "\"" << name << "\" lacks " << T::kTypeName;
      // Without the component there is nothing to return a reference to, so the test ends here
      // with the failure already reported.
      throw eng::MissingObject(name);
    }
    return *c;
  }
  // The tap button on NAME sends OPERATION (with NUMBER when not 0) to an
  // object carrying a T.
  template <class T>
  void expectBinding(const std::string& name, const std::string& operation, int number = 0) {
    SCOPED_TRACE(name);
    auto& b = component<TapButton>(name);
    EXPECT_EQ(b.TouchUp, operation);
    EXPECT_EQ(b.ObjectNumber, number);
    // An unset target ends the helper here, before the next check follows the link.
    ASSERT_TRUE(b.targetObject);
    EXPECT_NE(b.targetObject->getComponent<T>(), nullptr)
        << "the target \"" << b.targetObject->name() << "\" lacks " << T::kTypeName;
  }
  // The checks every scene gets, and the camera the menu code looks for.
  void expectWiring(const std::string& file) {
    testing_support::expectWired(*engine, file);
    ASSERT_NE(eng::Camera::main(), nullptr);
  }
};

TEST_F(SceneContract, MainMenuScene) {
  load("0_mainmenu.json");
  expectWiring("0_mainmenu.json");

  component<Logo>("Logo");
  // The lookup is the whole check: obj() fails the test when the name is missing, and its result
  // is not needed.
  for (const char* word : {"Wimble", "Zorp", "Tamsel"}) obj(word);
  auto& hat = component<eng::AnimatedSprite>("HatAnim");
  auto* clip = hat.findClip(hat.defaultClip);
  ASSERT_NE(clip, nullptr) << "the hat's default clip is missing";
  EXPECT_FALSE(clip->loop) << "a looping hat never completes, so the menu would never slide in";
  EXPECT_NE(obj("MainMenu").transform().position().x, 0.0f) << "the menu waits off the origin for the logo";
  obj("logo");
  component<eng::ParticleSystem>("shine");

  auto& menu = component<MainMenu>("exitDialog");
  // Comparing addresses proves that the link leads to this very object, where a comparison of
  // names could be satisfied by another object with the same name.
  EXPECT_EQ(menu.privacyBtnCheck.get(), &obj("privacyNotice"));
  EXPECT_EQ(menu.col.get(), &obj("privacyCover"));
  EXPECT_EQ(menu.exitBox.get(), &obj("exitBox"));
  for (const char* hidden : {"privacyNotice", "privacyCover", "exitBox", "privacyPanel"})
    EXPECT_FALSE(obj(hidden).activeSelf()) << hidden << " starts hidden";
  expectBinding<MainMenu>("Play", "Play");
  expectBinding<MainMenu>("privacybtn", "privacyBtn");
  expectBinding<MainMenu>("privacyOk", "okBtn");
  expectBinding<MainMenu>("exitYes", "BtnYes");
  expectBinding<MainMenu>("exitNo", "BtnNo");

  // One object carries both MainMenu and ExitDialog, and BtnYes and BtnNo are operation names in
  // the bindings of both, so renaming either operation touches two pairs of buttons.
  component<ExitDialog>("exitDialog");
  // This is the place off screen to which the dialog slides back after a "no"; the main menu tests
  // expect x = 10 there.
  EXPECT_EQ(obj("exitDialog").transform().position(), glm::vec3(10, 0, 0));
  expectBinding<ExitDialog>("dialogYes", "BtnYes");
  expectBinding<ExitDialog>("dialogNo", "BtnNo");

  auto& consent = component<ConsentAndPolicy>("ConsentController");
  EXPECT_EQ(consent.consentPanel.get(), &obj("consentPanel"));
  EXPECT_EQ(consent.privacyPanel.get(), &obj("privacyPanel"));
  expectBinding<ConsentAndPolicy>("consentAccept", "Accept");
  expectBinding<ConsentAndPolicy>("consentDecline", "Decline");
  expectBinding<ConsentAndPolicy>("privacyShow", "ShowPrivacy");
  expectBinding<ConsentAndPolicy>("privacyOkay", "PrivacyOkay");

  // The parent corner, and the privacy text written from one place into a
  // wrapped text whose box the scene gives.
  component<ParentCorner>("parentCorner");
  EXPECT_EQ(component<PrivacyText>("privacyNotice").prefix, "noticeLine");
  EXPECT_EQ(component<PrivacyText>("privacyPanel").prefix, "detailsLine");
  for (const char* body : {"noticeLine1", "detailsLine1"}) {
    EXPECT_GT(component<eng::TextMesh>(body).wrapWidth, 0.0f) << body;
    EXPECT_GT(component<eng::LocalText>(body).height, 0.0f) << body;
  }
  // Its pages turn with two arrows on each card.
  for (const char* card : {"privacyNotice", "privacyPanel"}) {
    SCOPED_TRACE(card);
    // The object names are built from this part: privacyNotice gives noticeLine1, noticeNext and
    // noticeBack, and privacyPanel gives detailsLine1, detailsNext and detailsBack.
    const std::string part = std::string(card) == "privacyNotice" ? "notice" : "details";
    auto& pager = component<TextPager>(card);
    EXPECT_EQ(pager.body.get(), &obj(part + "Line1"));
    EXPECT_EQ(pager.next.get(), &obj(part + "Next"));
    EXPECT_EQ(pager.previous.get(), &obj(part + "Back"));
    expectBinding<TextPager>(part + "Next", "nextPage");
    expectBinding<TextPager>(part + "Back", "previousPage");
  }
  // Neither consent answer looks like the default.
  EXPECT_EQ(component<eng::SpriteRenderer>("consentAccept").sprite,
            component<eng::SpriteRenderer>("consentDecline").sprite);

  auto& ads = component<MobAdsNetwork>("AdManager");
  EXPECT_FALSE(ads.PackageName.empty());
  EXPECT_FALSE(ads.InterstitialIds.empty());

  component<BgSoundController>("BgSound");
  auto& music = component<eng::AudioSource>("BgSound");
  EXPECT_TRUE(music.loop);
  EXPECT_FALSE(music.clip.empty());

  auto& panel = component<AdsCallingScript>("AdsTestPanel");
  component<AdsTestPanelSwitch>("AdsTestPanel");
  // The panel's two counters are links to objects, and each of those must carry a text to show its
  // number.
  EXPECT_NE(panel.successCount->getComponent<eng::TextMesh>(), nullptr);
  EXPECT_NE(panel.failCOunt->getComponent<eng::TextMesh>(), nullptr);
}

TEST_F(SceneContract, SelectionScene) {
  load("1_selection.json");
  expectWiring("1_selection.json");

  auto& sel = component<ProductSelection>("Selection");
  EXPECT_EQ(sel.Obj.get(), &obj("loadingCover"));
  // The cover has to be active in the file itself, so that it already lies over the cards when the
  // scene opens.
  EXPECT_TRUE(obj("loadingCover").activeSelf());
  auto& bar = component<eng::SpriteRenderer>("bar");
  EXPECT_TRUE(bar.sliced() || bar.tiled());
  EXPECT_LT(bar.size.x, 0.8f) << "the bar starts short of the width that asks for the interstitial";
  for (const char* p : {"par2", "par3", "par4"}) component<eng::ParticleSystem>(p);
  for (const char* lock : {"lock2", "lock3", "lock4"}) component<eng::SpriteRenderer>(lock);

  // number is what the card's button sends along with tapSel, and enabled is the state of that
  // button as the file has it, before any saved unlock could change it.
  struct Product {
    const char* name;
    int number;
    bool enabled;
  };
  for (const Product& p : {Product{"Lipstick", 1, true}, Product{"Blushon", 2, false}, Product{"Eyeshadows", 3, false},
                           Product{"NailPolish", 4, false}}) {
    expectBinding<ProductSelection>(p.name, "tapSel", p.number);
    EXPECT_EQ(component<TapButton>(p.name).enabled(), p.enabled) << p.name;
    // The cover must take taps meant for the cards while the bar fills.
    EXPECT_LT(obj("loadingCover").transform().position().z, obj(p.name).transform().position().z) << p.name;
  }
  // Lying in front is not enough: without a collider the cover would have nothing for a tap to
  // hit.
  EXPECT_NE(obj("loadingCover").getComponent<eng::BoxCollider>(), nullptr);

  // The lock's digit is the card's product number, as with Blushon, number 2, and lock2. Lipstick
  // has no entry because it is enabled from the start.
  for (auto [card, lock] : {std::pair{"Blushon", "lock2"}, {"Eyeshadows", "lock3"}, {"NailPolish", "lock4"}})
    EXPECT_EQ(component<OffButtonAnswer>(card).wiggle.get(), &obj(lock)) << card;

  // Home: waits for the cover as the back key does, sits below the banner
  // strip (the top 0.5 units) and overlaps nothing else a child presses.
  auto& home = component<HomeButton>("homeButton");
  EXPECT_NE(std::find(home.hideWhileActive.begin(), home.hideWhileActive.end(), obj("loadingCover").ref()),
            home.hideWhileActive.end());
  // Gives the lower left and upper right corners of an object's collider in scene units. A
  // collider 2 units wide on an object scaled to 0.6 reaches 2 * 0.6 * 0.5 = 0.6 to each side,
  // which makes it 1.2 wide, just enough for the fingertip check below.
  const auto box = [&](const std::string& name) {
    const auto& c = *obj(name).getComponent<eng::BoxCollider>();
    const glm::vec3 at = obj(name).transform().position() + c.center;
    const glm::vec2 half = glm::vec2(c.size) * glm::vec2(obj(name).transform().lossyScale()) * 0.5f;
    return std::pair{glm::vec2(at) - half, glm::vec2(at) + half};
  };
  const auto [lo, hi] = box("homeButton");
  EXPECT_GE(hi.x - lo.x, 1.2f) << "a child's fingertip";
  // The view's top edge is at 3.2, so the upper side of the button may lie at 2.7 at most.
  EXPECT_LE(hi.y, 3.2f - 0.5f) << "below the banner strip";
  // The index holds inactive objects too, so the button must also keep clear of those that are
  // hidden when the scene opens.
  for (const auto& [name, o] : objects()) {
    // The cover is left out because it is meant to lie over the cards and hides the button while
    // it is up; objects without a box collider are passed over.
    if (name == "homeButton" || name == "loadingCover" || !o->getComponent<eng::BoxCollider>()) continue;
    const auto [olo, ohi] = box(name);
    // Two upright boxes are apart as soon as a gap exists on one axis. Touching edges count as
    // apart: a button ending at x = 2.2 and a neighbour beginning at 2.2 pass.
    const bool apart = hi.x <= olo.x || ohi.x <= lo.x || hi.y <= olo.y || ohi.y <= lo.y;
    EXPECT_TRUE(apart) << "the home button overlaps " << name;
  }
}

}  // namespace
