/*
 * Translates between curve names in scene data and Ease values. Both directions index one name
 * table, so its order must match the enum.
 */
#include "engine/tween/easing.h"

#include <array>
#include <cctype>

namespace eng {

namespace {

// clang-format off
constexpr std::array<std::string_view, static_cast<std::size_t>(Ease::Count)> kNames = {
    "Linear",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InSine", "OutSine", "InOutSine",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
    "Spring", "Punch", "Flash",
};
// clang-format on

bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // tolower is undefined for negative values, hence the casts to unsigned char.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

// Case is ignored and an unknown name gives nullopt. "easeOutBack" loses its prefix and matches
// entry 23, which is Ease::OutBack.
std::optional<Ease> parseEase(std::string_view name) {
  // Scene data writes both "easeOutBack" and "OutBack"; "easeLinear" is harmless.
  if (name.size() > 4 && equalsNoCase(name.substr(0, 4), "ease")) name.remove_prefix(4);
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (equalsNoCase(name, kNames[i])) return static_cast<Ease>(i);
  return std::nullopt;
}

std::string_view easeName(Ease e) {
  const auto i = static_cast<std::size_t>(e);
  // Count and anything beyond it read as "Linear", just as withCurve falls back to the linear
  // curve for Count.
  return i < kNames.size() ? kNames[i] : std::string_view("Linear");
}

}  // namespace eng
