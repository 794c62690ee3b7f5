#pragma once
// Sprites that fade in when they start. The fade steps by the frame time and
// writes only alphas not above 1, so a fade in ends at (or just below) full
// opacity, never invisible.
//
// img names the object whose sprite fades.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class ImageFadeInOut : public eng::Behaviour<ImageFadeInOut> {
 public:
  static constexpr std::string_view kTypeName = "ImageFadeInOut";
  static void describe(eng::ClassBuilder<ImageFadeInOut>& b) { b.field("img", &ImageFadeInOut::img); }

  eng::ObjectRef img;

  void start() override;
  // fadeAway: from alpha 1 down to at least 0; otherwise from 0 up to at most 1.
  eng::Sequence FadeImage(bool fadeAway);
};

// Despite its name it fades in: started with the flag set it runs the fade in;
// with the flag clear it does nothing.
class ImageFadeOut : public eng::Behaviour<ImageFadeOut> {
 public:
  static constexpr std::string_view kTypeName = "ImageFadeOut";
  static void describe(eng::ClassBuilder<ImageFadeOut>& b) { b.field("img", &ImageFadeOut::img); }

  eng::ObjectRef img;

  void start() override;
  eng::Sequence FadeImage(bool fadeAway);
};
