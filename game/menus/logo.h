#pragma once
// The maker's logo: three words spring into view one after the other, a hat
// hops, then the main menu slides in over it. Each step is the completion of
// the previous one, called by name on this object.
#include "engine/core/component.h"

namespace eng {
class AnimatedSprite;
class AnimationClip;
}  // namespace eng

class Logo : public eng::Behaviour<Logo> {
 public:
  static constexpr std::string_view kTypeName = "Logo";
  static void describe(eng::ClassBuilder<Logo>& b);

  // Scene 0 starts the logo as soon as it starts.
  void start() override;
  void update() override;

  void StartLogo();
  void ScaleZorp();
  void ScaleTamsel();
  void AnimHat();
  void LoadNextObject(eng::AnimatedSprite& sprite, const eng::AnimationClip& clip);
  void StartMenu() {}

 private:
  void springWord(const char* word, const char* next);
};
