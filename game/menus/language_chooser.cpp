/*
 * Builds the language card in code and handles its buttons. build() lays out the card, its title,
 * a close button and one button per language, then leaves the card inactive. Activating it runs
 * onEnable(), which moves the ring to the language in use. A tap comes back through TapButton as a
 * message to the card, with the language's number; chooseLanguage() switches the texts, saves the
 * choice, closes the card and tells the parent panel.
 */
#include "game/menus/language_chooser.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/platform/prefs.h"
#include "engine/platform/texts.h"
#include "engine/render/sprite.h"
#include "engine/render/text_mesh.h"
#include "game/frame/tap_button.h"

namespace {
constexpr float kScale = 0.75f;  // of a choice button, 3 x 1 units
constexpr float kColumn = 1.6f;
constexpr float kTopRow = 1.35f;
constexpr float kRowStep = 0.85f;

// Fills two columns row by row: index 3 goes right, in the second row, at x = 1.6 and y = 1.35 -
// 0.85 = 0.5.
glm::vec3 buttonAt(std::size_t i) {
  return {i % 2 == 0 ? -kColumn : kColumn, kTopRow - kRowStep * static_cast<float>(i / 2), -0.1f};
}

eng::GameObject& sprite(const std::string& name, eng::GameObject& parent, const char* path, int order, glm::vec3 at,
                        float scale) {
  eng::GameObject& o = eng::createObject(name, &parent);
  o.transform().setLocalPosition(at);
  o.transform().setLocalScale({scale, scale, 1.0f});
  auto& s = o.addComponent<eng::SpriteRenderer>();
  s.sprite = path;
  s.sortingOrder = order;
  return o;
}

eng::TextMesh& text(const std::string& name, eng::GameObject& parent, float size, int order) {
  eng::GameObject& o = eng::createObject(name, &parent);
  o.transform().setLocalPosition({0, 0.03f, -0.05f});
  auto& t = o.addComponent<eng::TextMesh>();
  t.fontSize = size;
  t.color = eng::Color::bytes(0x4a, 0x2c, 0x5a);
  t.sortingOrder = order;
  return t;
}

void tapSends(eng::GameObject& o, eng::GameObject& target, const char* operation, int number = 0) {
  auto& b = o.addComponent<TapButton>();
  b.targetObject = target.ref();
  b.TouchUp = operation;
  b.ObjectNumber = number;
  b.buttonPressedSound = "click";
}
}  // namespace

// These names must match the operation strings that build() gives to tapSends().
void LanguageChooser::describe(eng::ClassBuilder<LanguageChooser>& b) {
  b.message("chooseLanguage", &LanguageChooser::chooseLanguage).message("closeChooser", &LanguageChooser::closeChooser);
}

void LanguageChooser::build(eng::GameObject& panel, int order) {
  eng::GameObject& card = sprite("languageChooser", panel, "parent/panel_card", order, {0, -0.25f, -0.4f}, 1.0f);
  card.addComponent<eng::BoxCollider>().size = {8.8f, 5.6f, 0.2f};  // takes the presses meant for the panel
  card.addComponent<LanguageChooser>();
  eng::GameObject& title = text("languageTitle", card, 0.32f, order + 1).gameObject();
  title.transform().setLocalPosition({0, 2.3f, -0.05f});
  auto& titleText = title.addComponent<eng::LocalText>();
  titleText.key = "parent.language";
  titleText.width = 6.6f;
  titleText.apply();
  eng::GameObject& close = sprite("languageClose", card, "menus/no", order + 1, {3.95f, 2.3f, -0.1f}, 0.35f);
  close.addComponent<eng::BoxCollider>().size = {2.4f, 2.4f, 0.2f};
  tapSends(close, card, "closeChooser");

  const std::vector<std::string>& codes = eng::Texts::get().languages();
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const std::string code = codes[i];
    eng::GameObject& b = sprite("language " + code, card, "parent/choice", order + 1, buttonAt(i), kScale);
    b.addComponent<eng::BoxCollider>().size = {3.0f, 1.0f, 0.2f};
    // Numbered from 1, because TapButton passes ObjectNumber along only when it is not 0.
    tapSends(b, card, "chooseLanguage", static_cast<int>(i) + 1);
    // The label is a child of a button scaled by kScale, so dividing by it brings the text back to
    // size 0.26 on the card.
    eng::TextMesh& label = text("language " + code + " label", b, 0.26f / kScale, order + 2);
    auto& name = label.gameObject().addComponent<eng::LocalText>();
    name.width = 2.55f;  // inside the button's rounded ends
    // Each language in its own words, whatever the texts shown now.
    name.compose = [code] {
      const auto* table = eng::Texts::get().table(code);
      // Without a table, or without a name in it, the button shows the bare code and can still be
      // told apart.
      if (!table) return code;
      auto it = table->find("language.name");
      return it != table->end() ? it->second : code;
    };
    name.apply();
  }
  // Starts on the first button; onEnable() puts it right at each opening.
  sprite("languageChosen", card, "parent/chosen", order + 3, buttonAt(0), kScale);
  card.setActive(false);
}

void LanguageChooser::onEnable() {
  const std::vector<std::string>& codes = eng::Texts::get().languages();
  for (std::size_t i = 0; i < codes.size(); ++i)
    if (codes[i] == eng::Texts::get().language())
      if (eng::GameObject* ring = gameObject().findChild("languageChosen")) {
        // Uses the same layout function as the buttons, so the index in languages() must be the
        // one build() used. If no code matches, the ring stays where it was.
        glm::vec3 at = buttonAt(i);
        at.z = -0.12f;
        ring->transform().setLocalPosition(at);
      }
}

void LanguageChooser::chooseLanguage(int n) {
  eng::Texts& texts = eng::Texts::get();
  // Turns away numbers that have no button; 2, for example, passes and picks index 1 below.
  if (n < 1 || n > static_cast<int>(texts.languages().size())) return;
  const std::string code = texts.languages()[static_cast<std::size_t>(n) - 1];
  texts.use(code);
  eng::saveLanguage(eng::Prefs::get(), code);
  gameObject().setActive(false);
  // Sent last, so the panel relabels itself when the new language is already in use.
  if (eng::GameObject* panel = gameObject().parent()) eng::sendMessage(*panel, "textsChanged");
}

void LanguageChooser::closeChooser() { gameObject().setActive(false); }
