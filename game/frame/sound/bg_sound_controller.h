#pragma once
// Keeps the background music alive across scene loads. The first keeper marks
// its object to survive loads; a later copy (scene 0 entered again) removes
// its own object at once. Listed before the object's audio source in the
// scene data, the copy's music never starts at all. While the parent corner
// has the music off, it keeps its object's sources quiet (whoever starts
// them) and starts them again when the music is switched back on.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class BgSoundController : public eng::Behaviour<BgSoundController> {
 public:
  static constexpr std::string_view kTypeName = "BgSoundController";

  static eng::Ref<BgSoundController> instance;
  // The keeper that is alive; nullptr before the first one wakes.
  static BgSoundController* current() { return instance.get(); }

  ~BgSoundController() override;
  void awake() override;
  void update() override;

 private:
  bool holding_ = false;
};
