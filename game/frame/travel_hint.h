#pragma once
// The hint of a drag step: a hand that travels from the thing to its target,
// again and again, until the child picks the thing up. It is shown when the
// step begins, waits while the thing is held (the pick-up's own hint is at
// the target then) and comes back when the thing is put back, so a wrong
// drop shows the way again. One per scene, the object "dragHint" (ui/pointer),
// built on first use; both ends are followed as they move.
//
//   showTravelHint("pack1", "boxCol");   // the step begins
//   holdTravelHint();                    // SceneDrag's pick-up does this
//   resumeTravelHint();                  // and its put-back this
//   endTravelHint();                     // the drop was taken
#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

class TravelHint : public eng::Behaviour<TravelHint> {
 public:
  static constexpr std::string_view kTypeName = "TravelHint";
  static void describe(eng::ClassBuilder<TravelHint>&) {}

  // One trip: fade in on the thing, travel, rest on the target, fade out.
  static constexpr float kAppear = 0.25f;
  static constexpr float kTravel = 1.1f;
  static constexpr float kRest = 0.35f;
  static constexpr float kFade = 0.2f;
  static constexpr float kTrip = kAppear + kTravel + kRest + kFade;
  // The finger tip of ui/pointer (finger up) from the picture's centre.
  static constexpr float kTipX = -0.12f;
  static constexpr float kTipY = 0.62f;

  eng::ObjectRef from;
  eng::ObjectRef to;
  // Where the hand ends, from the target: the place the thing must go for a
  // part of it to be on the target (the welder, for its flame).
  glm::vec3 landing{0.0f};
  bool held = false;

  void update() override;
  // Where the tip is now and whether the hand is drawn (not held, both ends there).
  bool shown() const;

 private:
  float clock_ = 0.0f;
  friend void showTravelHint(eng::GameObject&, eng::GameObject&, glm::vec3);
  friend void replayTravelHint();
};

void showTravelHint(eng::GameObject& from, eng::GameObject& to, glm::vec3 landing = {});
// By name: a hint is furniture, so a scene without one of the ends (a test
// scene built in code) goes without the hand, quietly.
void showTravelHint(eng::GameObject& from, std::string_view to);
void showTravelHint(std::string_view from, std::string_view to);
void holdTravelHint();
void resumeTravelHint();
void endTravelHint();
// Starts the trip again from the thing (a tap on a button that is not open yet).
void replayTravelHint();
// The scene's hint, when one was shown and not ended (tests and the play scripts).
const TravelHint* travelHint();

}  // namespace game
