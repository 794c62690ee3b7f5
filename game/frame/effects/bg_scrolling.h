#pragma once
// A background that scrolls inside its own frame: each frame the texture
// offset of its sprite's shared material is set from the game time, and the
// sprite is drawn with that offset, wrapping around. While it runs it draws in
// place of the object's sprite (whose fields it reads: image, colour, order,
// pivot, flips); disabled, it restores the offset found at start and hands
// the drawing back.
//
// On start it also brings the particle effects "collision" and "partical1"
// above the scene (sorting order 50) and plays them.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/drawable.h"

namespace eng {
class SpriteRenderer;
}

class BgScrolling : public eng::Behaviour<BgScrolling, eng::Drawable> {
 public:
  static constexpr std::string_view kTypeName = "bgScrollling";
  static void describe(eng::ClassBuilder<BgScrolling>& b) {
    b.field("speed", &BgScrolling::speed).field("savedOffset", &BgScrolling::savedOffset);
  }

  float speed = 0.0f;  // texture widths per second
  glm::vec2 savedOffset{0.0f};

  void start() override;
  void update() override;
  void onEnable() override;
  void onDisable() override;

  int drawSortingOrder() const override;
  void draw(eng::DrawContext& ctx) override;

 private:
  void takeOverDrawing();

  eng::Ref<eng::SpriteRenderer> renderer_;
  std::string material_;  // the image whose material holds savedOffset
  bool started_ = false;
  bool drawing_ = false;  // the sprite's own drawing is handed to us
};
