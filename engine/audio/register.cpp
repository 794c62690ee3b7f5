/*
 * Adds AudioSource to the component registry shared by the whole process.
 */
#include "engine/audio/register.h"

#include "engine/audio/audio_source.h"
#include "engine/core/registry.h"

namespace eng {

void registerAudioComponents() { ComponentRegistry::get().add<AudioSource>(); }

}  // namespace eng
