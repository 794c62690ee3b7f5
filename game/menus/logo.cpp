/*
 * Plays the opening sequence as a chain: each word's scale tween carries the name of the message
 * that starts the next step, and the hat's animation ends in a C++ callback instead. The names
 * handed to springWord must match those registered in describe, because the steps are joined by
 * text.
 */
#include "game/menus/logo.h"

#include "engine/core/engine.h"
#include "engine/render/animation.h"
#include "engine/tween/hash_tween.h"
#include "game/menus/menu_helpers.h"

void Logo::describe(eng::ClassBuilder<Logo>& b) {
  b.message("StartLogo", &Logo::StartLogo)
      .message("ScaleZorp", &Logo::ScaleZorp)
      .message("ScaleTamsel", &Logo::ScaleTamsel)
      .message("AnimHat", &Logo::AnimHat)
      .message("StartMenu", &Logo::StartMenu);
}

// next is sent to this object once word has sprung to full scale, half a second later; the last
// word passes "AnimHat".
void Logo::springWord(const char* word, const char* next) {
  eng::hashed::scaleTo(*eng::find(word), {.x = 1.0f,
                                          .y = 1.0f,
                                          .time = 0.5f,
                                          .easing = eng::Ease::OutElastic,
                                          .onComplete = next,
                                          .onCompleteTarget = object()});
}

void Logo::start() {
  game::setMainCameraAspect();
  StartLogo();
}

void Logo::update() { game::forceLandscapeLeft(); }

void Logo::StartLogo() { springWord("Wimble", "ScaleZorp"); }
void Logo::ScaleZorp() { springWord("Zorp", "ScaleTamsel"); }
void Logo::ScaleTamsel() { springWord("Tamsel", "AnimHat"); }

void Logo::AnimHat() {
  auto& hat = eng::require<eng::AnimatedSprite>("HatAnim");
  eng::Ref<Logo> self(this);  // the hat may finish after this scene is gone
  hat.setCompleted([self](eng::AnimatedSprite& s, const eng::AnimationClip& c) {
    if (auto* logo = self.get()) logo->LoadNextObject(s, c);
  });
  hat.playDefault();
}

// StartMenu is empty, so the chain ends when "MainMenu" reaches the zero position.
void Logo::LoadNextObject(eng::AnimatedSprite&, const eng::AnimationClip&) {
  eng::hashed::moveTo(
      *eng::find("MainMenu"), glm::vec3(0.0f),
      {.time = 1.0f, .easing = eng::Ease::Linear, .onComplete = "StartMenu", .onCompleteTarget = object()});
}
