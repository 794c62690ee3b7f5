#pragma once
// The rectangle an unrotated sprite or box collider covers in the world, for
// layout checks: what hides what, what sits where a finger goes.
#include <cmath>
#include <glm/glm.hpp>
#include <ostream>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"

namespace testing_support {

struct WorldRect {
  glm::vec2 lo, hi;
  // Sharing an edge is no overlap; `slack` forgives rounding where edges meet.
  bool overlaps(const WorldRect& o, float slack = 0) const {
    return lo.x + slack < o.hi.x && o.lo.x + slack < hi.x && lo.y + slack < o.hi.y && o.lo.y + slack < hi.y;
  }
  bool holds(glm::vec2 p) const { return p.x > lo.x && p.x < hi.x && p.y > lo.y && p.y < hi.y; }
  bool inside(const WorldRect& o) const { return lo.x >= o.lo.x && hi.x <= o.hi.x && lo.y >= o.lo.y && hi.y <= o.hi.y; }
  glm::vec2 centre() const { return (lo + hi) / 2.0f; }
};

inline std::ostream& operator<<(std::ostream& os, const WorldRect& r) {
  return os << "(" << r.lo.x << ", " << r.lo.y << ") .. (" << r.hi.x << ", " << r.hi.y << ")";
}

// The drawn image about its pivot, scaled by the object's world scale.
inline WorldRect spriteRect(const eng::SpriteRenderer& s) {
  const eng::Transform& t = s.gameObject().transform();
  const glm::vec3 scale = t.lossyScale();
  const glm::vec2 size = s.drawnSize() * glm::vec2(std::abs(scale.x), std::abs(scale.y));
  const glm::vec2 at = glm::vec2(t.position());
  return {at - s.pivot * size, at + (glm::vec2(1) - s.pivot) * size};
}

inline WorldRect colliderRect(const eng::BoxCollider& c) {
  const glm::vec3 scale = c.gameObject().transform().lossyScale();
  const glm::vec2 half = glm::vec2(std::abs(c.size.x * scale.x), std::abs(c.size.y * scale.y)) / 2.0f;
  const glm::vec2 at = glm::vec2(c.worldCenter());
  return {at - half, at + half};
}

}  // namespace testing_support
