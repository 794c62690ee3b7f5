/*
 * Turns clip names from the scene data into sound. Awake must run before PlayEffect, PlayLoop or
 * StopLoop, because they dereference the source handles it fills. The random cues draw a name from
 * a list and then go through PlayEffect, so one test of the effects switch there covers all the
 * one-shots.
 */
#include "game/frame/sound/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/core/random.h"
#include "game/frame/sound/sound_settings.h"

eng::Ref<SoundManager> SoundManager::instance;

// For callers that need a manager; code that can do without one, such as the cue hooks, tests
// instance.get() instead.
SoundManager& SoundManager::current() {
  SoundManager* sm = instance.get();
  if (!sm) throw eng::MissingObject("missing object \"SoundManager\" (no sound manager in the scene)");
  return *sm;
}

void SoundManager::describe(eng::ClassBuilder<SoundManager>& b) {
  // Sound cues look fields up by these strings. Renaming one breaks its cue only at run time, with
  // a logged error, and not when compiling.
  b.field("whistle", &SoundManager::whistle)
      .field("mixSound", &SoundManager::mixSound)
      .field("onConveyorSound", &SoundManager::onConveyorSound)
      .field("bowlingSound", &SoundManager::bowlingSound)
      .field("drippingSound", &SoundManager::drippingSound)
      .field("sparkSound", &SoundManager::sparkSound)
      .field("saltSound", &SoundManager::saltSound)
      .field("beltSound", &SoundManager::beltSound)
      .field("otherSound", &SoundManager::otherSound)
      .field("robotSound", &SoundManager::robotSound)
      .field("clickSound", &SoundManager::clickSound)
      .field("arrayOfCheerUps", &SoundManager::arrayOfCheerUps)
      .field("arrayRandomSounds", &SoundManager::arrayRandomSounds)
      .field("arrayPS", &SoundManager::arrayPS)
      .field("LetsPlay", &SoundManager::LetsPlay)
      .field("LetsGetCreative", &SoundManager::LetsGetCreative)
      .message("PlayEffect", &SoundManager::PlayEffect)
      .message("PlayLoop", &SoundManager::PlayLoop)
      .message("StopLoop", &SoundManager::StopLoop);
}

SoundManager::~SoundManager() {
  // If the next scene's manager woke before this one is destroyed, instance already refers to that
  // one and must be left alone.
  if (instance.id() == id()) instance = {};
}

void SoundManager::awake() {
  instance = this;
  // Listed before any source is added. With one source in the scene data, it serves the effects
  // and a second is added for the loop; with none, both are added. A handle that is already set is
  // kept.
  std::vector<eng::AudioSource*> sources = gameObject().getComponents<eng::AudioSource>();
  if (!effectSource) effectSource = !sources.empty() ? sources[0] : &gameObject().addComponent<eng::AudioSource>();
  if (!loopSource) loopSource = sources.size() > 1 ? sources[1] : &gameObject().addComponent<eng::AudioSource>();
  loopSource->loop = true;
}

eng::AudioSource& SoundManager::effects() { return *effectSource; }
eng::AudioSource& SoundManager::loops() { return *loopSource; }

void SoundManager::PlayEffect(const std::string& x) {
  if (game::effectsOn()) effects().playOneShot(x);
}

void SoundManager::PlayLoop(const std::string& x) {
  eng::AudioSource& s = loops();
  s.clip = x;
  s.loop = true;
  if (game::effectsOn())
    s.play();
  else
    s.stop();  // the loop it replaces goes quiet all the same
}

void SoundManager::StopLoop() {
  eng::AudioSource& s = loops();
  s.stop();
  s.clip.clear();
}

// Each list has its own reported flag, so an error about one being empty does not hide the error
// about the other.
void SoundManager::playCheerUp() { playRandom(arrayOfCheerUps, "arrayOfCheerUps", cheerUpsReported_); }

void SoundManager::playRandomSound() { playRandom(arrayRandomSounds, "arrayRandomSounds", randomReported_); }

void SoundManager::playRandom(const std::vector<std::string>& clips, const char* listName, bool& reported) {
  if (clips.empty()) {
    // Scene data left the list empty: stay quiet, and say so once, not at every step.
    if (!reported) eng::logError("SoundManager on \"" + gameObject().name() + "\": " + listName + " is empty");
    reported = true;
    return;
  }
  // The upper bound is exclusive, so three clips give index 0, 1 or 2. The empty list has to
  // return above, since it has no valid index to draw.
  const int i = eng::Random::get().range(0, static_cast<int>(clips.size()));
  PlayEffect(clips[static_cast<std::size_t>(i)]);
}
