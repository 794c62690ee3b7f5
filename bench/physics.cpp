// Physics step and pointer ray cast on scene-sized loads.
//   BM_PhysicsStep: 200 colliders (a third of them trigger drop targets with
//     rigid bodies, some under rotated parents), 10 dragged triggers moving
//     every step across the targets. Target: under 50 us per step.
//   BM_PointerRaycast: the pointer's ray from the main camera among 500
//     colliders, as pointer routing casts it. Target: under 10 us.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/input/interaction.h"
#include "engine/render/camera.h"

namespace {

struct Probe : eng::Behaviour<Probe> {
  static constexpr std::string_view kTypeName = "BenchProbe";
  int events = 0;
  void onTriggerEnter(eng::BoxCollider&) override { ++events; }
  void onTriggerStay(eng::BoxCollider&) override { ++events; }
  void onTriggerExit(eng::BoxCollider&) override { ++events; }
};

// n colliders on a 25-column grid over a two-screen-wide scene, apart from
// each other (size 0.5 for 200, 0.25 for 500); groups of ten hang under a
// parent, every third parent turned a little.
std::vector<eng::GameObject*> buildField(eng::Engine& e, int n) {
  const int rows = (n + 24) / 25;
  const float size = n > 250 ? 0.25f : 0.5f;
  std::vector<eng::GameObject*> out;
  eng::GameObject* parent = nullptr;
  for (int i = 0; i < n; ++i) {
    if (i % 10 == 0) {
      parent = &e.createObject("group" + std::to_string(i / 10));
      if ((i / 10) % 3 == 0) parent->transform().setLocalEulerAngles({0, 0, 7});
    }
    auto& o = e.createObject("c" + std::to_string(i), parent);
    const float x = -9.0f + 18.0f * static_cast<float>(i % 25) / 24.0f;
    const float y = -3.0f + 6.0f * static_cast<float>(i / 25) / static_cast<float>(rows - 1);
    o.transform().setPosition({x, y, 0});
    auto& c = o.addComponent<eng::BoxCollider>();
    c.size = {size, size, 0.2f};
    if (i % 3 == 0) {
      c.isTrigger = true;
      o.addComponent<eng::Rigidbody>();
      o.addComponent<Probe>();
    }
    out.push_back(&o);
  }
  return out;
}

void BM_PhysicsStep(benchmark::State& state) {
  eng::Engine e;
  auto inter = eng::installInteraction(e);
  buildField(e, 190);
  std::vector<eng::GameObject*> movers;
  for (int i = 0; i < 10; ++i) {
    auto& o = e.createObject("mover" + std::to_string(i));
    auto& c = o.addComponent<eng::BoxCollider>();
    c.size = {1.2f, 1.2f, 0.2f};
    c.isTrigger = true;
    o.addComponent<Probe>();
    movers.push_back(&o);
  }
  double t = 0;
  for (auto _ : state) {
    t += 0.02;
    for (int i = 0; i < 10; ++i)
      movers[i]->transform().setPosition(
          {static_cast<float>(8.0 * std::sin(t * 0.7 + i)), static_cast<float>(2.8 * std::cos(t * 1.3 + i)), 0});
    inter->physics().step();
  }
  state.counters["overlaps"] = static_cast<double>(inter->physics().overlapCount());
  state.counters["colliders"] = static_cast<double>(inter->physics().colliderCount());
}
BENCHMARK(BM_PhysicsStep);

void BM_PointerRaycast(benchmark::State& state) {
  eng::Engine e;
  auto inter = eng::installInteraction(e);
  eng::Screen::setSize(1200, 800);
  auto& camObj = e.createObject("Main Camera");
  camObj.setTag("MainCamera");
  camObj.transform().setPosition({0, 0, -10});
  auto& cam = camObj.addComponent<eng::Camera>();
  buildField(e, 500);
  int hits = 0;
  unsigned k = 0;
  for (auto _ : state) {
    ++k;
    const glm::vec2 px{static_cast<float>((k * 37) % 1200), static_cast<float>((k * 53) % 800)};
    eng::RaycastHit hit;
    hits += inter->physics().raycast(cam.screenPointToRay(px), hit) ? 1 : 0;
    benchmark::DoNotOptimize(hit);
  }
  state.counters["hit_ratio"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PointerRaycast);

}  // namespace

BENCHMARK_MAIN();
