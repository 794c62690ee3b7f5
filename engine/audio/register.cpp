#include "engine/audio/register.h"

#include "engine/core/registry.h"

namespace eng {

void registerAudioComponents() {}

}  // namespace eng
