/*
 * Adds the box collider and rigid body types to the shared component registry.
 */
#include "engine/physics/register.h"

#include "engine/core/registry.h"
#include "engine/physics/collider.h"

namespace eng {

void registerPhysicsComponents() {
  auto& r = ComponentRegistry::get();
  r.add<BoxCollider>();
  r.add<Rigidbody>();
}

}  // namespace eng
