#pragma once
// The sound of one scene: short effects as one-shots on one source (several
// may sound at once) and the scene's one looping sound on a second source.
// The clips are scene data. Each scene's manager makes itself `instance` when
// it wakes, replacing the previous scene's, and gives the place up when it is
// destroyed, so scene code never reaches a manager that is gone.
//
// The sources are the object's first and second AudioSource (added when the
// scene data gives fewer); the second is set to loop.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class AudioSource;
}

class SoundManager : public eng::Behaviour<SoundManager> {
 public:
  static constexpr std::string_view kTypeName = "SoundManager";
  static void describe(eng::ClassBuilder<SoundManager>& b);

  // A handle, so code in a scene without a manager gets the engine's
  // missing-object error instead of touching freed memory.
  static eng::Ref<SoundManager> instance;
  // The instance, or the engine's missing-object error saying which is missing.
  static SoundManager& current();

  eng::Ref<eng::AudioSource> effectSource;
  eng::Ref<eng::AudioSource> loopSource;
  std::string whistle;
  std::string mixSound;
  std::string onConveyorSound;
  std::string bowlingSound;
  std::string drippingSound;
  std::string sparkSound;
  std::string saltSound;
  std::string beltSound;
  std::string otherSound;
  std::string robotSound;
  std::string clickSound;
  std::vector<std::string> arrayOfCheerUps;
  std::vector<std::string> arrayRandomSounds;
  std::vector<eng::ObjectRef> arrayPS;
  std::string LetsPlay;
  std::string LetsGetCreative;

  ~SoundManager() override;

  void PlayEffect(const std::string& x);
  // Replaces whatever loop was playing and starts x from its beginning.
  void PlayLoop(const std::string& x);
  void StopLoop();
  // One of arrayOfCheerUps / arrayRandomSounds, drawn uniformly.
  void playCheerUp();
  void playRandomSound();

  void awake() override;

 private:
  void playRandom(const std::vector<std::string>& clips, const char* listName, bool& reported);
  eng::AudioSource& effects();
  eng::AudioSource& loops();

  bool cheerUpsReported_ = false;
  bool randomReported_ = false;
};
