#include "engine/physics/register.h"

#include "engine/core/registry.h"

namespace eng {

void registerPhysicsComponents() {}

}  // namespace eng
