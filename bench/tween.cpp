// Tween costs: one frame's advance of many running tweens, and, side by side
// with libtweeny (a general-purpose tweening library, used here only as a
// yardstick), the cost of evaluating a curve and of stepping a plain float.
#include <benchmark/benchmark.h>

#include <tweeny/tweeny.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"

namespace {

constexpr double kStep = 1.0 / 60.0;

// Half fluent local moves, half hash-style scale pulses, all endless so the
// count stays put; every object is its own root, as scene items mostly are.
void startTweens(eng::Engine& engine, int n) {
  for (int i = 0; i < n; ++i) {
    auto& o = engine.createObject("o" + std::to_string(i));
    if (i % 2)
      eng::fluent::localMove(o, {1.0f + i, 2, 0}, 1.5f).ease(eng::Ease::OutQuad).loops(-1, eng::LoopKind::Yoyo);
    else
      eng::hashed::scaleTo(o, {.x = 1.1f,
                               .y = 1.1f,
                               .time = 0.5f,
                               .easing = eng::Ease::OutElastic,
                               .loop = eng::hashed::LoopType::PingPong});
  }
}

void BM_AdvanceActiveTweens(benchmark::State& state) {
  eng::Engine engine;
  eng::installTweens(engine);
  startTweens(engine, static_cast<int>(state.range(0)));
  eng::TweenSystem& tweens = eng::TweenSystem::of(engine);
  for (auto _ : state) {
    engine.time().advance(kStep);
    tweens.advance();
  }
  state.counters["tweens"] = static_cast<double>(eng::tweenCount());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AdvanceActiveTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The whole engine frame around it, to show the advance dominates.
void BM_FrameWithActiveTweens(benchmark::State& state) {
  eng::Engine engine;
  eng::installTweens(engine);
  startTweens(engine, static_cast<int>(state.range(0)));
  for (auto _ : state) engine.frame(kStep);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithActiveTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

// ---- curves, ours vs tweeny -------------------------------------------------
// "static": the curve is known at compile time (tweeny's curves are types, ours
// are functions). Ours picked at run time, the way scene data names them:
// "dispatched" resolves the name once for the loop through eng::withCurve();
// "switch" picks through eng::ease() on every point, the way a tween steps
// (a resolved function pointer measured no faster than the switch).

constexpr int kPoints = 1024;

template <float (*Curve)(float)>
void ourCurve(benchmark::State& state) {
  for (auto _ : state) {
    float sum = 0.0f;
    for (int i = 0; i < kPoints; ++i) sum += Curve(static_cast<float>(i) / (kPoints - 1));
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kPoints);
}

void ourCurveDispatched(benchmark::State& state, eng::Ease curve) {
  eng::Ease e = curve;
  for (auto _ : state) {
    benchmark::DoNotOptimize(e);  // keep the curve a run-time value
    const float sum = eng::withCurve(e, 1.0f, [](auto ease) {
      float s = 0.0f;
      for (int i = 0; i < kPoints; ++i) s += ease(static_cast<float>(i) / (kPoints - 1));
      return s;
    });
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kPoints);
}

void ourCurveSwitch(benchmark::State& state, eng::Ease curve) {
  eng::Ease e = curve;
  for (auto _ : state) {
    benchmark::DoNotOptimize(e);
    float sum = 0.0f;
    for (int i = 0; i < kPoints; ++i) sum += eng::ease(e, static_cast<float>(i) / (kPoints - 1));
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kPoints);
}

template <class Curve>
void tweenyCurve(benchmark::State& state, Curve curve) {
  for (auto _ : state) {
    float sum = 0.0f;
    for (int i = 0; i < kPoints; ++i) sum += curve.run(static_cast<float>(i) / (kPoints - 1), 0.0f, 1.0f);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kPoints);
}

#define CURVE_ROWS(curve, ours, theirs)                                                            \
  BENCHMARK(ourCurve<eng::easing::ours>)->Name("static/ours/" #curve);                             \
  BENCHMARK_CAPTURE(tweenyCurve, curve, tweeny::easing::theirs)->Name("static/tweeny/" #curve);    \
  BENCHMARK_CAPTURE(ourCurveDispatched, curve, eng::Ease::curve)->Name("dispatched/ours/" #curve); \
  BENCHMARK_CAPTURE(ourCurveSwitch, curve, eng::Ease::curve)->Name("switch/ours/" #curve);

CURVE_ROWS(OutQuad, outQuad, quadraticOut)
CURVE_ROWS(InOutCubic, inOutCubic, cubicInOut)
CURVE_ROWS(OutSine, outSine, sinusoidalOut)
CURVE_ROWS(OutExpo, outExpo, exponentialOut)
CURVE_ROWS(OutBack, outBack, backOut)
CURVE_ROWS(OutElastic, outElastic, elasticOut)
CURVE_ROWS(OutBounce, outBounce, bounceOut)

// ---- a plain float tween, 0 -> 1 over 1 s, OutQuad, stepped a frame at a time ----

void BM_OurFloatTweenStep(benchmark::State& state) {
  eng::ValueTween<float> v{0.0f, 1.0f, {}};
  v.clock.curve = eng::Ease::OutQuad;
  for (auto _ : state) {
    benchmark::DoNotOptimize(v.step(kStep));
    if (v.done()) v.clock = eng::TweenClock{.curve = eng::Ease::OutQuad};
  }
}
BENCHMARK(BM_OurFloatTweenStep);

void BM_TweenyFloatTweenStep(benchmark::State& state) {
  auto t = tweeny::from(0.0f).to(1.0f).during(1000).via(tweeny::easing::quadraticOut);
  for (auto _ : state) {
    benchmark::DoNotOptimize(t.step(16));
    if (t.progress() >= 1.0f) t.seek(0);
  }
}
BENCHMARK(BM_TweenyFloatTweenStep);

}  // namespace

BENCHMARK_MAIN();
