// The prefs file's text through the load's parser; whatever it takes must
// come back the same from what a save writes (a save never writes what a
// load would refuse).
#include <cstdint>
#include <string>

#include "engine/platform/prefs_io.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace eng::prefs_io;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Values values, again;
  std::string why;
  if (!parse(text, values, why)) {
    if (why.empty()) __builtin_trap();
    return 0;
  }
  const std::string saved = serialise(values);
  if (size <= kMaxFileBytes && saved.size() > kMaxFileBytes) __builtin_trap();
  if (!parse(saved, again, why) || again != values) __builtin_trap();
  return 0;
}
