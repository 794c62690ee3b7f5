#pragma once
// Easing curves: progress t in [0, 1] -> eased progress, 0 at t = 0 and 1 at
// t = 1, except punch (a shake that settles back at 0) and flash with an even
// count (it ends back at the start). Each curve is one line of its standard
// formula; withCurve() resolves a run-time choice once for a whole loop.
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>

namespace eng {

// clang-format off
enum class Ease : unsigned char {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  Spring,  // overshoots and settles (hash-style family)
  Punch,   // decaying shake towards the target and back (hash-style family)
  Flash,   // `param` flashes, each at constant speed (fluent family)
  Count,
};
// clang-format on

// "easeOutBack", "OutBack", "outback", "linear", "Linear", "spring", "flash" ...
std::optional<Ease> parseEase(std::string_view name);
// The curve's name without the "ease" prefix: "OutBack", "Linear", "Flash".
std::string_view easeName(Ease e);

namespace easing {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kBack = 1.70158f;  // the usual 10 % overshoot
inline constexpr float kBackInOut = kBack * 1.525f;

// clang-format off
inline float inQuad(float t) { return t * t; }
inline float outQuad(float t) { return t * (2 - t); }
inline float inOutQuad(float t) { return t < 0.5f ? 2 * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) / 2; }
inline float inCubic(float t) { return t * t * t; }
inline float outCubic(float t) { float u = 1 - t; return 1 - u * u * u; }
inline float inOutCubic(float t) { float u = 2 - 2 * t; return t < 0.5f ? 4 * t * t * t : 1 - u * u * u / 2; }
inline float inQuart(float t) { return t * t * t * t; }
inline float outQuart(float t) { float u = 1 - t; return 1 - u * u * u * u; }
inline float inOutQuart(float t) { float u = 2 - 2 * t; return t < 0.5f ? 8 * t * t * t * t : 1 - u * u * u * u / 2; }
inline float inQuint(float t) { return t * t * t * t * t; }
inline float outQuint(float t) { float u = 1 - t; return 1 - u * u * u * u * u; }
inline float inOutQuint(float t) { float u = 2 - 2 * t; return t < 0.5f ? 16 * t * t * t * t * t : 1 - u * u * u * u * u / 2; }
inline float inSine(float t) { return 1 - std::cos(t * kPi / 2); }
inline float outSine(float t) { return std::sin(t * kPi / 2); }
inline float inOutSine(float t) { return -(std::cos(kPi * t) - 1) / 2; }
inline float inExpo(float t) { return t <= 0 ? 0 : std::exp2(10 * t - 10); }
inline float outExpo(float t) { return t >= 1 ? 1 : 1 - std::exp2(-10 * t); }
inline float inOutExpo(float t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
  return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(10 - 20 * t)) / 2;
}
inline float inCirc(float t) { return 1 - std::sqrt(1 - t * t); }
inline float outCirc(float t) { return std::sqrt(1 - (t - 1) * (t - 1)); }
inline float inOutCirc(float t) {
  return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
}
inline float inBack(float t) { return (kBack + 1) * t * t * t - kBack * t * t; }
inline float outBack(float t) { float u = t - 1; return u * u * ((kBack + 1) * u + kBack) + 1; }
inline float inOutBack(float t) {
  constexpr float c = kBackInOut;
  if (t < 0.5f) return (4 * t * t * ((c + 1) * 2 * t - c)) / 2;
  float u = 2 * t - 2;
  return (u * u * ((c + 1) * u + c) + 2) / 2;
}
inline float inElastic(float t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
  return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3));
}
inline float outElastic(float t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
  return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * (2 * kPi / 3)) + 1;
}
inline float inOutElastic(float t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
  const float s = std::sin((20 * t - 11.125f) * (2 * kPi / 4.5f));
  return t < 0.5f ? -(std::exp2(20 * t - 10) * s) / 2 : std::exp2(10 - 20 * t) * s / 2 + 1;
}
inline float outBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
inline float inBounce(float t) { return 1 - outBounce(1 - t); }
inline float inOutBounce(float t) { return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2; }
// clang-format on
// A sine wobble that dies out as (1 - t)^2.2 while the base rises, scaled so
// the first swing overshoots by about a fifth.
inline float spring(float t) {
  return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
}
// Decaying shake with a 0.3 period; exactly 0 at both ends.
inline float punch(float t) {
  if (t <= 0 || t >= 1) return 0;
  return std::exp2(-10 * t) * std::sin(t * (2 * kPi) / 0.3f);
}
// `count` flashes: odd flashes run 0 -> 1, even ones 1 -> 0, each at constant
// speed; one flash is linear, an even count ends back at the start.
inline float flash(float t, float count) {
  const int n = count < 1 ? 1 : static_cast<int>(count);
  if (t >= 1) return (n % 2) ? 1.0f : 0.0f;
  const float x = t * n;
  const int k = static_cast<int>(x);
  const float s = x - k;
  return (k % 2) ? 1 - s : s;
}

inline float clamp01(float t) { return t < 0 ? 0.0f : (t > 1 ? 1.0f : t); }

}  // namespace easing

// Resolves a curve picked at run time once and hands `use` a callable with
// that curve inlined, so a loop inside `use` runs as fast as with a curve
// fixed at compile time. The callable takes t in [0, 1] as it stands (a clamp
// would keep the loop from vectorising); param is the flash count.
template <class Use>
decltype(auto) withCurve(Ease e, float param, Use&& use) {
  using namespace easing;
  // clang-format off
#define ENG_CURVE_CASE(Name, fn) \
  case Ease::Name: return use([](float t) { return fn(t); });
  switch (e) {
    ENG_CURVE_CASE(InQuad, inQuad) ENG_CURVE_CASE(OutQuad, outQuad) ENG_CURVE_CASE(InOutQuad, inOutQuad)
    ENG_CURVE_CASE(InCubic, inCubic) ENG_CURVE_CASE(OutCubic, outCubic) ENG_CURVE_CASE(InOutCubic, inOutCubic)
    ENG_CURVE_CASE(InQuart, inQuart) ENG_CURVE_CASE(OutQuart, outQuart) ENG_CURVE_CASE(InOutQuart, inOutQuart)
    ENG_CURVE_CASE(InQuint, inQuint) ENG_CURVE_CASE(OutQuint, outQuint) ENG_CURVE_CASE(InOutQuint, inOutQuint)
    ENG_CURVE_CASE(InSine, inSine) ENG_CURVE_CASE(OutSine, outSine) ENG_CURVE_CASE(InOutSine, inOutSine)
    ENG_CURVE_CASE(InExpo, inExpo) ENG_CURVE_CASE(OutExpo, outExpo) ENG_CURVE_CASE(InOutExpo, inOutExpo)
    ENG_CURVE_CASE(InCirc, inCirc) ENG_CURVE_CASE(OutCirc, outCirc) ENG_CURVE_CASE(InOutCirc, inOutCirc)
    ENG_CURVE_CASE(InBack, inBack) ENG_CURVE_CASE(OutBack, outBack) ENG_CURVE_CASE(InOutBack, inOutBack)
    ENG_CURVE_CASE(InElastic, inElastic) ENG_CURVE_CASE(OutElastic, outElastic)
    ENG_CURVE_CASE(InOutElastic, inOutElastic) ENG_CURVE_CASE(InBounce, inBounce)
    ENG_CURVE_CASE(OutBounce, outBounce) ENG_CURVE_CASE(InOutBounce, inOutBounce)
    ENG_CURVE_CASE(Spring, spring) ENG_CURVE_CASE(Punch, punch)
    case Ease::Flash: return use([param](float t) { return flash(t, param); });
    case Ease::Linear:
    case Ease::Count: break;
  }
#undef ENG_CURVE_CASE
  // clang-format on
  return use([](float t) { return t; });
}

// Eased progress of t (clamped to [0, 1]) for one point.
inline float ease(Ease e, float t, float param = 1.0f) {
  t = easing::clamp01(t);
  return withCurve(e, param, [t](auto curve) { return curve(t); });
}

}  // namespace eng
