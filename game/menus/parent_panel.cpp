/*
 * Builds the parent panel as one tree of named parts and runs it. build creates everything once
 * and returns it inactive; open places it before the camera, redraws it from the saved settings
 * and holds the keys back. Each button sends a message name to the panel, whose methods find the
 * parts again by name, change a setting and call refresh where the display depends on it.
 * closePanel puts the sub-views away and returns the keys, so every open needs a matching close or
 * the destructor.
 */
#include "game/menus/parent_panel.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/platform/prefs.h"
#include "engine/platform/rate_popup/rate_popup.h"
#include "engine/platform/texts.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/text_mesh.h"
#include "engine/tween/tweens.h"
#include "game/ads/mob_ads_network.h"
#include "game/frame/game_rules.h"
#include "game/frame/scene_helpers.h"
#include "game/frame/shelf.h"
#include "game/frame/sound/sound_settings.h"
#include "game/frame/tap_button.h"
#include "game/menus/language_chooser.h"
#include "game/menus/menu_helpers.h"
#include "game/menus/privacy_text.h"
#include "game/menus/text_pager.h"

namespace {
// As the home button's question: above the menu, below the banner and ads.
constexpr int kOrder = 20000;
// Added to the camera's z in open: a camera at z -10 puts the panel at z -9.
constexpr float kDepth = 1.0f;
const eng::Color kInk = eng::Color::bytes(0x4a, 0x2c, 0x5a);
constexpr float kChoiceRoom = 2.55f;  // a choice button's label, inside its rounded ends

// With a null sprite no renderer is added and the order goes unused, which leaves a bare object
// for label to put its text mesh on.
eng::GameObject& part(const std::string& name, eng::GameObject* parent, const char* sprite, int order, glm::vec3 at,
                      float scale = 1.0f) {
  eng::GameObject& o = eng::createObject(name, parent);
  o.transform().setLocalPosition(at);
  o.transform().setLocalScale({scale, scale, 1.0f});
  if (sprite) {
    auto& s = o.addComponent<eng::SpriteRenderer>();
    s.sprite = sprite;
    s.sortingOrder = order;
  }
  return o;
}

// A text of the tables; `width` is its room (before the parent's scale).
eng::TextMesh& label(const std::string& name, eng::GameObject& parent, const char* key, float width, float size,
                     glm::vec3 at, int order, const char* alignment = "center") {
  eng::GameObject& o = part(name, &parent, nullptr, order, at);
  auto& t = o.addComponent<eng::TextMesh>();
  t.fontSize = size;
  t.color = kInk;
  t.alignment = alignment;
  t.sortingOrder = order;
  auto& local = o.addComponent<eng::LocalText>();
  local.key = key;
  local.width = width;
  // Comes after key and width are set, so the first layout already has both.
  local.apply();
  return t;
}

// A tap button sending `operation` to the panel. The collider is the drawn
// sprite's size (w x h units before the object's scale).
eng::GameObject& button(const std::string& name, eng::GameObject& parent, eng::GameObject& panel, const char* sprite,
                        glm::vec3 at, float scale, glm::vec2 size, const char* operation, int order) {
  eng::GameObject& o = part(name, &parent, sprite, order, at, scale);
  o.addComponent<eng::BoxCollider>().size = {size.x, size.y, 0.2f};
  auto& b = o.addComponent<TapButton>();
  b.targetObject = panel.ref();
  // This is a message name, so it must match one that a component on the target lists in describe,
  // letter for letter.
  b.TouchUp = operation;
  b.buttonPressedSound = "click";
  return o;
}

// A labelled button. The font size is divided by the button's scale so that labels come out
// equally large: at scale 0.6 the size is 0.26 / 0.6, about 0.43, which the scale brings back to
// 0.26. The room is not divided, so there it is 2.55 * 0.6 = 1.53 units wide.
eng::GameObject& choice(const std::string& name, eng::GameObject& parent, eng::GameObject& panel, glm::vec3 at,
                        float scale, const char* key, const char* operation, int order) {
  eng::GameObject& o = button(name, parent, panel, "parent/choice", at, scale, {3.0f, 1.0f}, operation, order);
  label(name + "Label", o, key, kChoiceRoom, 0.26f / scale, {0, 0.03f, -0.05f}, order + 1);
  return o;
}

// The callers dereference the result at once, so a part renamed or moved to another parent in
// build must be changed in them too.
eng::GameObject* child(eng::GameObject& root, const std::string& path) { return root.findChild(path); }
}  // namespace

// The names are the strings that build hands to its buttons; textsChanged is the one no button
// here sends.
void ParentPanel::describe(eng::ClassBuilder<ParentPanel>& b) {
  b.message("toggleMusic", &ParentPanel::toggleMusic)
      .message("toggleEffects", &ParentPanel::toggleEffects)
      .message("consentYes", &ParentPanel::consentYes)
      .message("consentNo", &ParentPanel::consentNo)
      .message("showPrivacy", &ParentPanel::showPrivacy)
      .message("hidePrivacy", &ParentPanel::hidePrivacy)
      .message("startOver", &ParentPanel::startOver)
      .message("startOverConfirm", &ParentPanel::startOverConfirm)
      .message("keepShelf", &ParentPanel::keepShelf)
      .message("clearShelf", &ParentPanel::clearShelf)
      .message("closePanel", &ParentPanel::closePanel)
      .message("rateUs", &ParentPanel::rateUs)
      .message("showLanguages", &ParentPanel::showLanguages)
      .message("textsChanged", &ParentPanel::textsChanged);
}

// Returns the panel inactive, ready for open. Positions of the card's parts are local to the card,
// which itself sits 0.25 below the panel's centre.
eng::GameObject& ParentPanel::build() {
  eng::GameObject& p = part("parentPanel", nullptr, "menus/cover", kOrder, {0, 0, 0});
  // Alpha 150 of 255 lets the menu show through at a little under half strength.
  p.getComponent<eng::SpriteRenderer>()->color = eng::Color::bytes(0x4a, 0x2c, 0x5a, 150);
  p.addComponent<eng::BoxCollider>().size = {10.0f, 7.0f, 0.2f};
  p.addComponent<ParentPanel>();
  eng::GameObject& c = part("parentCard", &p, "parent/panel_card", kOrder + 1, {0, -0.25f, -0.1f});
  // The cover draws at 20000, the card at 20001 and its parts at 20002; button labels take 20003,
  // and the ring and the tick 20004, so that they stay on top of the buttons they mark.
  const int o = kOrder + 2;
  label("parentTitle", c, "parent.title", 6.6f, 0.34f, {0, 2.3f, -0.05f}, o);
  button("parentClose", c, p, "menus/no", {3.95f, 2.3f, -0.1f}, 0.35f, {2.4f, 2.4f}, "closePanel", o);

  label("musicLabel", c, "parent.music", 2.0f, 0.28f, {-3.9f, 1.35f, -0.05f}, o, "left");
  button("musicSwitch", c, p, "parent/switch_on", {-0.95f, 1.35f, -0.1f}, 1.0f, {1.6f, 0.8f}, "toggleMusic", o);
  label("effectsLabel", c, "parent.effects", 2.0f, 0.28f, {-3.9f, 0.4f, -0.05f}, o, "left");
  button("effectsSwitch", c, p, "parent/switch_on", {-0.95f, 0.4f, -0.1f}, 1.0f, {1.6f, 0.8f}, "toggleEffects", o);
  choice("startOver", c, p, {-2.45f, -0.75f, -0.1f}, 1.0f, "parent.startOver", "startOver", o);
  // Hidden until startOver shows it together with the confirm button below it.
  label("startOverAsk", c, "parent.startOverAsk", 3.8f, 0.24f, {-2.45f, -1.45f, -0.05f}, o)
      .gameObject()
      .setActive(false);
  choice("startOverConfirm", c, p, {-2.45f, -2.1f, -0.1f}, 1.0f, "parent.startOverYes", "startOverConfirm", o)
      .setActive(false);

  // After the products are locked: whether the shelf of made products goes too.
  label("shelfAsk", c, "parent.shelfAsk", 3.8f, 0.24f, {-2.45f, -1.45f, -0.05f}, o).gameObject().setActive(false);
  button("shelfKeep", c, p, "parent/shelf_keep", {-3.3f, -2.15f, -0.1f}, 0.6f, {2.2f, 1.5f}, "keepShelf", o)
      .setActive(false);
  button("shelfClear", c, p, "parent/shelf_clear", {-1.6f, -2.15f, -0.1f}, 0.6f, {2.2f, 1.5f}, "clearShelf", o)
      .setActive(false);

  label("consentQuestion", c, "parent.adsQuestion", 3.85f, 0.24f, {0.3f, 1.45f, -0.05f}, o, "left");
  // The answer on record may take two lines, down to the answer buttons.
  eng::TextMesh& now = label("consentNow", c, "parent.answerNone", 3.85f, 0.24f, {0.3f, 1.05f, -0.05f}, o, "left");
  // These limits are set after label has applied the text; refresh applies it anew with them at
  // each open.
  now.wrapWidth = 3.85f;
  now.lineSpacing = 1.25f;
  now.gameObject().getComponent<eng::LocalText>()->height = 0.55f;
  choice("consentYes", c, p, {1.25f, 0.2f, -0.1f}, 0.6f, "parent.yes", "consentYes", o);
  choice("consentNo", c, p, {3.15f, 0.2f, -0.1f}, 0.6f, "parent.no", "consentNo", o);
  // Starts around the yes button. refresh moves it between x 1.25 and 3.15, so those numbers must
  // follow the two answer buttons if they are moved.
  part("consentChosen", &c, "parent/chosen", o + 2, {1.25f, 0.2f, -0.12f}, 0.6f);
  choice("parentPrivacy", c, p, {2.2f, -0.62f, -0.1f}, 0.8f, "parent.privacy", "showPrivacy", o);
  choice("parentRate", c, p, {2.2f, -1.52f, -0.1f}, 0.8f, "parent.rateUs", "rateUs", o);
  part("startOverDone", &c, "menus/yes", o + 2, {-0.75f, -0.75f, -0.12f}, 0.3f).setActive(false);
  label("languageLabel", c, "parent.language", 1.6f, 0.24f, {0.3f, -2.3f, -0.05f}, o, "left");
  choice("languageSwitch", c, p, {3.05f, -2.3f, -0.1f}, 0.7f, "language.name", "showLanguages", o);

  // At z -0.3 the card lies nearer the camera than the buttons behind it, at about -0.2, and its
  // own collider spans them while the text is up.
  eng::GameObject& t = part("parentPrivacyText", &p, "menus/details_card", kOrder + 10, {0, -0.25f, -0.3f});
  t.addComponent<eng::BoxCollider>().size = {9.0f, 5.8f, 0.2f};
  label("parentPrivacyTitle", t, "parent.privacyTitle", 8.0f, 0.32f, {0, 2.3f, -0.05f}, kOrder + 11);
  eng::TextMesh& body = label("parentPrivacyLine1", t, "", 8.2f, 0.24f, {-4.1f, 1.75f, -0.05f}, kOrder + 11, "left");
  body.wrapWidth = 8.2f;
  body.lineSpacing = 1.4f;
  auto* bodyText = body.gameObject().getComponent<eng::LocalText>();
  bodyText->height = 3.4f;  // down to the OK button
  // A function instead of a key, so that each later apply composes the text again in the language
  // then in use.
  bodyText->compose = [] { return game::privacyText(); };
  bodyText->apply();
  eng::GameObject& ok = button("parentPrivacyOk", t, p, "menus/btn_ok", {0, -2.05f, -0.1f}, 0.8f, {2.6f, 1.0f},
                               "hidePrivacy", kOrder + 11);
  label("parentPrivacyOkLabel", ok, "ok", 2.2f, 0.45f, {0, 0.03f, -0.05f}, kOrder + 12);
  auto& pager = t.addComponent<TextPager>();
  pager.body = body.gameObject().ref();
  // The arrows target the text card instead of the panel, because nextPage and previousPage are
  // messages of the TextPager on that card.
  pager.next = button("parentPrivacyNext", t, t, "menus/page_next", {3.5f, -2.05f, -0.1f}, 1.0f, {1.0f, 1.0f},
                      "nextPage", kOrder + 11)
                   .ref();
  eng::GameObject& back = button("parentPrivacyBack", t, t, "menus/page_next", {-3.5f, -2.05f, -0.1f}, 1.0f,
                                 {1.0f, 1.0f}, "previousPage", kOrder + 11);
  // One arrow sprite serves both directions, mirrored here.
  back.getComponent<eng::SpriteRenderer>()->flipX = true;
  pager.previous = back.ref();
  // Order 20020 puts the chooser above the privacy card. It has to be a child of the panel named
  // "languageChooser", the name showLanguages and closePanel look up.
  LanguageChooser::build(p, kOrder + 20);
  t.setActive(false);
  p.setActive(false);
  return p;
}

// Centres the panel on the main camera, wherever that stands; without a camera it falls back to
// (0, 0, -10). The settings may have changed since the last opening, so the parts are redrawn each
// time.
void ParentPanel::open(eng::GameObject& panel) {
  glm::vec3 centre{0.0f, 0.0f, -10.0f};
  if (eng::Camera* cam = eng::Camera::main()) centre = cam->transform().position();
  panel.transform().setPosition({centre.x, centre.y, centre.z + kDepth});
  panel.setActive(true);
  if (auto* p = panel.getComponent<ParentPanel>()) {
    p->refresh();
    p->holdKeys(true);
  }
  eng::logInfo("parent panel shown");
}

// Gives the keys back if the panel is destroyed while open; after closePanel this does nothing.
ParentPanel::~ParentPanel() { holdKeys(false); }

// Takes or returns the hold on the keys, restoring what was there before. If something else
// already held them, keysBefore_ is true and the release leaves them held. A repeated call returns
// early; otherwise a second take would record the panel's own hold as the earlier state and the
// keys would never come free.
void ParentPanel::holdKeys(bool on) {
  if (on == holding_) return;
  eng::Input& input = eng::Input::get();
  if (on) keysBefore_ = input.keysHeldBack();
  input.setKeysHeldBack(on || keysBefore_);
  holding_ = on;
}

void ParentPanel::refresh() {
  eng::GameObject& c = *child(gameObject(), "parentCard");
  child(c, "musicSwitch")->getComponent<eng::SpriteRenderer>()->sprite =
      game::musicOn() ? "parent/switch_on" : "parent/switch_off";
  child(c, "effectsSwitch")->getComponent<eng::SpriteRenderer>()->sprite =
      game::effectsOn() ? "parent/switch_on" : "parent/switch_off";
  eng::Prefs& prefs = eng::Prefs::get();
  // There are three states, and a missing key reads as 0 just like a stored no, so hasKey has to
  // tell them apart. A stored 0 gives answered true and yes false: the ring goes to x 3.15. With
  // no key the ring is hidden.
  const bool answered = prefs.hasKey(game::keys::ConsentSet);
  const bool yes = answered && prefs.getInt(game::keys::ConsentSet) == 1;
  auto* now = child(c, "consentNow")->getComponent<eng::LocalText>();
  now->key = !answered ? "parent.answerNone" : yes ? "parent.answerYes" : "parent.answerNo";
  now->apply();
  eng::GameObject* ring = child(c, "consentChosen");
  ring->setActive(answered);
  ring->transform().setLocalPosition({yes ? 1.25f : 3.15f, 0.2f, -0.12f});
}

void ParentPanel::toggleMusic() {
  game::setMusicOn(!game::musicOn());
  refresh();
}

void ParentPanel::toggleEffects() {
  game::setEffectsOn(!game::effectsOn());
  refresh();
}

// Saves the answer, 1 for yes and 0 for no, and tells the ad manager only about a real change. The
// comparison must come before the write, or it would find the new value already there. A first
// answer counts as a change even when it is 0; pressing the same answer again does not.
void ParentPanel::setConsent(int value) {
  eng::Prefs& prefs = eng::Prefs::get();
  const bool changed = !prefs.hasKey(game::keys::ConsentSet) || prefs.getInt(game::keys::ConsentSet) != value;
  prefs.setInt(game::keys::ConsentSet, value);
  if (changed)
    if (auto* ads = game::adManager()) ads->ConsentChanged();
  refresh();
}

void ParentPanel::consentYes() { setConsent(1); }
void ParentPanel::consentNo() { setConsent(0); }

void ParentPanel::showPrivacy() { child(gameObject(), "parentPrivacyText")->setActive(true); }
void ParentPanel::hidePrivacy() { child(gameObject(), "parentPrivacyText")->setActive(false); }

// Deletes nothing yet: it only brings up the question and its confirm button, and removes the tick
// of an earlier round.
void ParentPanel::startOver() {
  eng::GameObject& c = *child(gameObject(), "parentCard");
  child(c, "startOverAsk")->setActive(true);
  child(c, "startOverConfirm")->setActive(true);
  child(c, "startOverDone")->setActive(false);
}

// Works by deleting saved keys, which ProductSelection reads at its next start. A deleted key
// reads as 0: eyeshadow and nail polish need a 1 and so stay locked, while blush-on is open at 0.
void ParentPanel::startOverConfirm() {
  eng::Prefs& prefs = eng::Prefs::get();
  for (std::string_view key : {game::AppConstants::CHECK_LEVEL_1_LOCKED, game::AppConstants::CHECK_LEVEL_2_LOCKED,
                               game::AppConstants::CHECK_LEVEL_3_LOCKED, game::AppConstants::CHECK_LEVEL_4_LOCKED})
    prefs.deleteKey(key);
  for (std::string_view key : {game::keys::celebrated3, game::keys::celebrated4}) prefs.deleteKey(key);
  eng::logInfo("start over: the products are locked again");
  eng::GameObject& c = *child(gameObject(), "parentCard");
  child(c, "startOverAsk")->setActive(false);
  child(c, "startOverConfirm")->setActive(false);
  // Done: a tick beside the button, with a cheer.
  eng::GameObject& done = *child(c, "startOverDone");
  done.setActive(true);
  // Grows from nothing to 0.3, the scale build gave the tick; OutBack overshoots slightly before
  // settling.
  done.transform().setLocalScale({0.0f, 0.0f, 1.0f});
  eng::fluent::scale(done, {0.3f, 0.3f, 1.0f}, 0.4f).ease(eng::Ease::OutBack);
  game::cheerUp();
  // An empty shelf leaves nothing to ask about, and passing false also hides a question still
  // showing.
  showShelfQuestion(!game::Shelf::get().entries().empty());
}

void ParentPanel::update() {
  if (eng::Input::get().takeKeyDown(eng::Key::Back)) closePanel();
}

// Closes first, so the panel has returned its hold on the keys before the popup appears.
void ParentPanel::rateUs() {
  closePanel();
  eng::RatePopup::get().showForParent();
}

void ParentPanel::showShelfQuestion(bool on) {
  eng::GameObject& c = *child(gameObject(), "parentCard");
  for (const char* name : {"shelfAsk", "shelfKeep", "shelfClear"}) child(c, name)->setActive(on);
}

void ParentPanel::keepShelf() {
  showShelfQuestion(false);
  eng::logInfo("start over: the shelf is kept");
}

void ParentPanel::clearShelf() {
  game::Shelf::get().clear();
  showShelfQuestion(false);
  eng::logInfo("start over: the shelf is emptied");
}

void ParentPanel::showLanguages() { child(gameObject(), "languageChooser")->setActive(true); }

// refresh follows because the sentence about the recorded answer depends on the saved consent as
// well as on the language.
void ParentPanel::textsChanged() {
  eng::applyTexts();
  refresh();
}

// Puts every sub-view away before hiding the panel, so the next open shows the plain card and a
// half-made start over is dropped without deleting anything.
void ParentPanel::closePanel() {
  hidePrivacy();
  child(gameObject(), "languageChooser")->setActive(false);
  eng::GameObject& c = *child(gameObject(), "parentCard");
  child(c, "startOverAsk")->setActive(false);
  child(c, "startOverConfirm")->setActive(false);
  child(c, "startOverDone")->setActive(false);
  showShelfQuestion(false);
  gameObject().setActive(false);
  holdKeys(false);
  eng::logInfo("parent panel closed");
}
