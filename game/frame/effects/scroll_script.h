#pragma once
// Moves its object along its own axes at a constant rate, without end.
#include <glm/glm.hpp>

#include "engine/core/component.h"

class ScrollScript : public eng::Behaviour<ScrollScript> {
 public:
  static constexpr std::string_view kTypeName = "ScrollScript";
  static void describe(eng::ClassBuilder<ScrollScript>& b) {
    b.field("speed", &ScrollScript::speed).field("direction", &ScrollScript::direction);
  }

  glm::vec2 speed{3.0f, 0.0f};
  glm::vec2 direction{-1.0f, 0.0f};

  void update() override;
};
