// Scene-file text through the same check and build the game's loader uses,
// with the game's components registered so real scenes pass and get built.
#include <cstdint>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene_file/scene_file.h"
#include "game/register_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static eng::Engine* engine = [] {
    eng::Log::get().setEcho(false);
    eng::registerBuiltinComponents();
    game::registerGame();
    return new eng::Engine();
  }();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const bool checked = eng::checkSceneText(text, "fuzz.json", error);
  // A refusal always says which file; the loader must agree with the check.
  if (!checked && error.rfind("fuzz.json", 0) != 0) __builtin_trap();
  if (eng::loadSceneText(*engine, text, "fuzz.json", error) != checked) __builtin_trap();
  engine->unloadScene();
  return 0;
}
