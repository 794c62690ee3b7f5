#pragma once
// Small helpers every scene uses, kept in one place.
//
// Lookups by name follow the engine's find: only active objects are found.
// Every helper here throws MissingObject when its object or component is
// absent (scene data that must be present), which the engine's error boundary
// logs with the object and operation. The few objects a case may go without
// (the drop targets' hints, containers and effects) are looked up at the call
// with eng::findObject or eng::requireIfPresent, each with the reason beside it.
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/sequence.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

using eng::find;

// The main camera's aspect ratio every controller sets when its scene starts.
void setMainCameraAspect();
// Every controller but the selection screen's asks for landscape-left each frame.
void forceLandscapeLeft();

// Enables or disables the tap button on the active object of that name.
// Throws MissingObject when there is no such object or it has no tap button.
void setTapButtonEnabled(std::string_view name, bool on);
void setTapButtonEnabled(eng::GameObject& obj, bool on);

// The sprite of an object; throws MissingObject naming the object when it has none.
eng::SpriteRenderer& spriteOf(eng::GameObject& obj);

// Hint pointers stay active; showing and hiding only changes their alpha.
void showHint(std::string_view name);
void hideHint(std::string_view name);

// The drawn size of a sliced or tiled sprite (liquid levels, loading bars).
glm::vec2 drawnSize(eng::GameObject& obj);
void setDrawnSize(eng::GameObject& obj, glm::vec2 size);

// "s1_Lipstick/Lipstick Mixing/mold" and 3 -> "s1_Lipstick/Lipstick Mixing/mold3".
std::string resourcePath(std::string_view path, int n);
// Shows the sprite loaded from resourcePath(path, n) on the object's sprite.
void setResourceSprite(eng::GameObject& obj, std::string_view path, int n);

// ---- sound cues ----------------------------------------------------------
// The frame plays its few cues through this seam so it does not depend on the
// scene's sound manager; the sound side installs the hooks when it starts.
// A hook that is not installed plays nothing.
struct SoundCues {
  // Plays once the clip held in the sound manager's field of that name
  // ("whistle", "onConveyorSound").
  std::function<void(std::string_view clipField)> playEffect;
  // Plays one clip of the cheer-up list, picked uniformly at random.
  std::function<void()> playCheerUp;
};
void setSoundCues(SoundCues cues);
const SoundCues& soundCues();
void playEffect(std::string_view clipField);

// ---- feedback --------------------------------------------------------------
void cheerUp();
// A cheer-up and the particle effect of "task".
void successCue();
// The end of a scene: the particle effect of "endtask" and the sound on that
// object (an effect, so the parent corner's switch silences it).
void endCue();
// The particle effect of "hit1", "hit2" or "hit3", picked uniformly.
void hitBurst();
// Play / stop the particle effect on the named object.
void playParticles(std::string_view name);
void stopParticles(std::string_view name);

// ---- scene furniture -----------------------------------------------------
// Enable / disable the animator of the conveyor lines "Lines".
void lineOn();
void lineOff();
// Every child of "gears" (or of another container of gears) turns endlessly,
// a full turn each 2 s; stopping pauses their fluent tweens where they stand.
void spinGears(std::string_view container = "gears");
void stopGears(std::string_view container = "gears");
// Enables or disables the animator (frame animation) of the named object.
void setAnimatorEnabled(std::string_view name, bool on);

// ---- objects -------------------------------------------------------------
// Stops every tween of obj (both families) where it stands, no completion.
void killTweens(eng::GameObject& obj);
// Destroys the drop target's DropTarget, rigid body and box collider; it
// takes effect at the end of the frame, so a handler that retires its own
// object runs on to its end.
void retireDropTarget(eng::GameObject& obj);
// Destroys the first component of obj registered under that type name, if
// any; lets frame code remove a scene's component without including it.
bool removeComponentNamed(eng::GameObject& obj, std::string_view typeName);

// Awaited in a sequence, resumes on the next frame: a loop around it runs
// once per frame.
inline eng::WaitAwaiter waitForFrame() { return eng::wait(0.001); }

}  // namespace game
