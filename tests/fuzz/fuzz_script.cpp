// A play script's text through the script parser.
#include <cstdint>
#include <string>

#include "app/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  app::Script script;
  std::string error;
  if (!app::parseScript(text, script, error) && error.rfind("script:", 0) != 0) __builtin_trap();
  return 0;
}
