// A --state file's text through the start-state reader.
#include <cstdint>
#include <string>

#include "app/start_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  app::StartState state;
  std::string error;
  if (!app::parseStartState(text, "fuzz.json", state, error)) {
    if (error.rfind("fuzz.json: ", 0) != 0 || error.size() > 400) __builtin_trap();
    return 0;
  }
  // What it takes leaves the game's counters room to count on.
  for (auto* v : {&state.currentaddnumber, &state.selUnlockCount, &state.selBtn, &state.kitPack, &state.moldInFridge})
    if (*v && (**v < 0 || **v > 1'000'000)) __builtin_trap();
  return 0;
}
