#include "engine/platform/parental_gate/parental_gate.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/platform/texts.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/text_mesh.h"

namespace eng {

namespace {
// Above the full-screen ad (32000) and the rate popup (31000): a click on an
// ad asks the gate while the ad is still up.
constexpr int kOrder = 33000;
constexpr float kDepth = 0.3f;  // nearer the camera than the ad screen (0.5)
constexpr float kKeyStep = 1.0f;
constexpr float kTitleWidth = 4.8f;  // centred, clear of the close cross at the card's corner

GameObject& part(const std::string& name, GameObject* parent, const char* sprite, int order, glm::vec3 at,
                 float scale = 1.0f) {
  GameObject& o = createObject(name, parent);
  o.transform().setLocalPosition(at);
  o.transform().setLocalScale({scale, scale, 1.0f});
  auto& s = o.addComponent<SpriteRenderer>();
  s.sprite = sprite;
  s.sortingOrder = order;
  return o;
}

TextMesh& text(const std::string& name, GameObject& parent, const std::string& t, float size, glm::vec3 at, int order) {
  GameObject& o = createObject(name, &parent);
  o.transform().setLocalPosition(at);
  auto& m = o.addComponent<TextMesh>();
  m.text = t;
  m.fontSize = size;
  m.sortingOrder = order;
  return m;
}

// A text of the tables; `width` is its room on the card (the layout test reads it).
TextMesh& localText(const std::string& name, GameObject& parent, const char* key, float width, float size, glm::vec3 at,
                    int order) {
  TextMesh& m = text(name, parent, "", size, at, order);
  auto& local = m.gameObject().addComponent<LocalText>();
  local.key = key;
  local.width = width;
  local.apply();
  return m;
}

// With the camera at z -10 the cover lands at -9.7. Child offsets are negative and so come nearer
// the camera: the card ends up 0.25 away from it, the keys 0.15 and their digits 0.1.
void placeOnView(GameObject& gate) {
  glm::vec3 centre{0.0f, 0.0f, -10.0f};
  if (Camera* cam = Camera::main()) centre = cam->transform().position();
  gate.transform().setPosition({centre.x, centre.y, centre.z + kDepth});
}
}  // namespace

std::string shownDigitWord(int digit) {
  return digit >= 1 && digit <= 9 ? text("gate." + std::string(digitWord(digit))) : "?";
}

std::string gateWords(const std::array<int, 3>& code) {
  return shownDigitWord(code[0]) + ", " + shownDigitWord(code[1]) + ", " + shownDigitWord(code[2]);
}

// A digit outside 0 to 9 gives "?" instead of reading past the table.
std::string_view digitWord(int digit) {
  static constexpr std::string_view kWords[] = {"zero", "one", "two",   "three", "four",
                                                "five", "six", "seven", "eight", "nine"};
  return digit >= 0 && digit <= 9 ? kWords[digit] : "?";
}

ParentalGate& ParentalGate::get() {
  static ParentalGate gate;
  return gate;
}

void ParentalGate::reset(std::uint64_t seed) {
  // A gate left up by an earlier engine gives the keys back.
  if (holding_) Input::get().setKeysHeldBack(keysBefore_);
  holding_ = false;
  rng_.seed(seed ^ 0x9a7e5eedULL);  // its own draws: the gate never shifts the game's randomness
  code_ = {};
  entered_ = 0;
  what_.clear();
  onPass_ = nullptr;
  gate_ = {};
  pausedBefore_ = false;
  keysBefore_ = false;
  restUntil_ = -1.0;
  passed_ = failed_ = opened_ = 0;
}

double ParentalGate::now() const {
  Engine* e = Engine::currentOrNull();
  return e ? e->time().realtime : 0.0;
}

bool ParentalGate::showing() const { return gate_.alive() && !gate_->isDestroying(); }

bool ParentalGate::ask(std::string what, std::function<void()> onPass) {
  if (showing() || !Engine::currentOrNull()) return false;
  // A failure at realtime 10 sets restUntil_ to 13: asking at 12.9 is refused, asking at 13 works.
  if (now() < restUntil_) {
    logInfo("parental gate resting: " + what);
    return false;
  }
  // Three different digits in no even steps (not 1 2 3, 1 3 5, 3 6 9, 7 5 3):
  // a child tapping keys in a row or a line never matches them.
  std::array<int, 9> digits{1, 2, 3, 4, 5, 6, 7, 8, 9};
  // Taking the first three of a shuffled 1 to 9 rules out repeats. Equal steps are drawn again: 1
  // 5 9 steps by 4 and 4 and is rejected, 7 2 5 steps by -5 and 3 and stays.
  do {
    std::shuffle(digits.begin(), digits.end(), rng_);
    std::copy_n(digits.begin(), 3, code_.begin());
  } while (code_[1] - code_[0] == code_[2] - code_[1]);
  entered_ = 0;
  what_ = std::move(what);
  onPass_ = std::move(onPass);
  ++opened_;
  build();
  Engine& e = Engine::current();
  // Both states must be read before they are overwritten below, or end would leave the game paused
  // and the keys held back.
  pausedBefore_ = e.time().paused;
  keysBefore_ = Input::get().keysHeldBack();  // a full-screen ad under the gate keeps them
  e.time().paused = true;
  Input::get().setKeysHeldBack(true);
  holding_ = true;
  logInfo("parental gate shown: " + what_);
  return true;
}

void ParentalGate::build() {
  GameObject& g = part("parentalGate", nullptr, "menus/cover", kOrder, {0, 0, 0});
  g.setSurviveLoads(true);
  g.getComponent<SpriteRenderer>()->color = Color::bytes(0x4a, 0x2c, 0x5a, 170);
  g.addComponent<BoxCollider>().size = {10.0f, 7.0f, 0.2f};
  g.addComponent<GateCloser>();  // a press beside the card closes it
  GameObject& card = part("gateCard", &g, "parent/gate_card", kOrder + 1, {0, -0.1f, -0.05f});
  card.addComponent<BoxCollider>().size = {6.6f, 5.2f, 0.2f};  // takes the presses between the keys
  // The title passes left of the close cross; the line below it has the card's width.
  localText("gateTitle", card, "gate.title", kTitleWidth, 0.34f, {0, 2.1f, -0.05f}, kOrder + 2);
  localText("gateLine", card, "gate.ask", kWordsWidth, 0.24f, {0, 1.6f, -0.05f}, kOrder + 2);
  const std::string words = gateWords(code_);
  text("gateWords", card, words, kWordsSize, {0, 1.05f, -0.05f}, kOrder + 2).color = Color::bytes(0x2a, 0x5d, 0x9a);
  for (int d = 1; d <= 9; ++d) {
    const float x = (static_cast<float>((d - 1) % 3) - 1.0f) * kKeyStep;
    const float y = 0.15f - static_cast<float>((d - 1) / 3) * kKeyStep;
    GameObject& key = part("gate " + std::string(digitWord(d)), &card, "parent/gate_key", kOrder + 3, {x, y, -0.1f});
    key.addComponent<BoxCollider>().size = {0.95f, 0.95f, 0.2f};
    key.addComponent<GateKey>().digit = d;
    // The key also answers to the word shown, so a play script that reads
    // the words finds it in every language ("gate sieben" is "gate seven").
    if (const std::string shown = shownDigitWord(d); shown != digitWord(d)) createObject("gate " + shown, &key);
    text("gateDigit" + std::to_string(d), key, std::to_string(d), 0.5f, {0, 0.03f, -0.05f}, kOrder + 4);
  }
  GameObject& closer = part("gateClose", &card, "menus/no", kOrder + 3, {2.85f, 2.15f, -0.1f}, 0.38f);
  closer.addComponent<BoxCollider>().size = {240.0f / 100.0f, 240.0f / 100.0f, 0.2f};  // the drawn circle
  closer.addComponent<GateCloser>();
  placeOnView(g);
  gate_ = g.ref();
}

// The shared ending for a close, a failure and a pass. It drops the callback unrun, so press has
// to take it out beforehand.
void ParentalGate::end() {
  if (GameObject* g = gate_.get()) destroy(*g);
  gate_ = {};
  onPass_ = nullptr;
  Input::get().setKeysHeldBack(keysBefore_);
  holding_ = false;
  if (Engine* e = Engine::currentOrNull()) e->time().paused = pausedBefore_;
}

// Closing counts no failure and starts no rest, so the gate can be asked for again at once.
void ParentalGate::close() {
  if (!showing()) return;
  logInfo("parental gate closed: " + what_);
  end();
}

// For the code 7 2 5, pressing 7 moves entered_ to 1; a second 7 is then compared with 2 and
// fails. entered_ stays below 3 at the lookup because the third right key ends the gate.
void ParentalGate::press(int digit) {
  if (!showing()) return;
  if (digit != code_[static_cast<std::size_t>(entered_)]) {
    ++failed_;
    restUntil_ = now() + kRestAfterFailure;
    logInfo("parental gate failed: " + what_);
    end();
    return;
  }
  if (++entered_ < static_cast<int>(code_.size())) return;
  ++passed_;
  logInfo("parental gate passed: " + what_);
  // Taken out before end clears onPass_. When it runs, gate_ is already empty, so the callback may
  // itself ask for a new gate.
  std::function<void()> pass = std::move(onPass_);
  end();  // the game runs again before what the gate guarded starts
  if (pass) pass();
}

void ParentalGate::step() {
  if (GameObject* g = gate_.get(); g && !g->isDestroying()) placeOnView(*g);
}

void installParentalGate(Engine& engine, std::uint64_t seed) {
  ParentalGate::get().reset(seed);
  engine.addHook(Phase::Advance, [] { ParentalGate::get().step(); });
  // Before the components' updates: the back key closes the gate first, and
  // only the gate.
  engine.addHook(Phase::Pointer, [] {
    ParentalGate& gate = ParentalGate::get();
    if (gate.showing() && Input::get().takeKeyDown(Key::Back)) gate.close();
  });
}

}  // namespace eng
