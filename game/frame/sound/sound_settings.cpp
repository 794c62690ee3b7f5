#include "game/frame/sound/sound_settings.h"

#include "engine/core/engine.h"
#include "engine/platform/prefs.h"

namespace game {

namespace {
// Only an explicit 0 is off: a missing or odd value keeps the sound on.
bool on(std::string_view key) { return eng::Prefs::get().getInt(key, 1) != 0; }
void set(std::string_view key, bool value, const char* what) {
  eng::Prefs::get().setInt(key, value ? 1 : 0);
  eng::logInfo(std::string(what) + (value ? " on" : " off"));
}
}  // namespace

bool musicOn() { return on(kMusicKey); }
bool effectsOn() { return on(kEffectsKey); }
void setMusicOn(bool value) { set(kMusicKey, value, "music"); }
void setEffectsOn(bool value) { set(kEffectsKey, value, "effects"); }

}  // namespace game
