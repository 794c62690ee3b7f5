#pragma once
// A pupil that looks towards the finger: each frame it sits at most 0.1 units
// from where it started, in the direction of the pointer.
#include <glm/glm.hpp>

#include "engine/core/component.h"

class Eye : public eng::Behaviour<Eye> {
 public:
  static constexpr std::string_view kTypeName = "Eye";
  static void describe(eng::ClassBuilder<Eye>& b) { b.field("lensOriginalPlace", &Eye::lensOriginalPlace); }

  static constexpr float kReach = 0.1f;

  glm::vec3 lensOriginalPlace{0.0f};

  void start() override;
  void update() override;
};
