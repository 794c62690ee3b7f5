// Engine core figures: find by name, one frame of per-frame steps, scene load.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "engine/scene_file/scene_file.h"

namespace {

// A component whose per-frame step is a single addition, so a frame over many of them measures
// mostly the engine's own cost of reaching each object. The scene text built below names it by
// kTypeName, so the two spellings must stay equal.
class Spinner : public eng::Behaviour<Spinner> {
 public:
  static constexpr std::string_view kTypeName = "BenchSpinner";
  static void describe(eng::ClassBuilder<Spinner>& b) { b.field("speed", &Spinner::speed); }
  float speed = 1;
  float angle = 0;
  void update() override { angle += speed; }
};

void BM_FindByNameAmong1000(benchmark::State& state) {
  eng::Log::get().setEcho(false);
  eng::Engine e;
  for (int i = 0; i < 1000; ++i) e.createObject("object " + std::to_string(i));
  const std::string names[] = {"object 17", "object 500", "object 999", "object 3"};
  std::size_t k = 0;
  for (auto _ : state) {
    // The mask cycles k through indices 0 to 3, so the array must keep four names; DoNotOptimize
    // stops the compiler from dropping the unused result.
    benchmark::DoNotOptimize(e.find(names[k++ & 3]));
  }
}
BENCHMARK(BM_FindByNameAmong1000);

void BM_FrameWith1000Updates(benchmark::State& state) {
  eng::Log::get().setEcho(false);
  eng::Engine e;
  for (int i = 0; i < 1000; ++i) e.createObject("o" + std::to_string(i)).addComponent<Spinner>();
  e.frame(1.0 / 60);  // starts
  for (auto _ : state) e.frame(1.0 / 60);
}
BENCHMARK(BM_FrameWith1000Updates)->Unit(benchmark::kMicrosecond);

// Builds the scene as JSON text. The comma goes before every object but the first, so 2 objects
// give one comma and 0 give an empty list.
std::string sceneWith(int objects) {
  std::string s = R"({"objects": [)";
  for (int i = 0; i < objects; ++i) {
    if (i) s += ",";
    s += R"({"name": "item )" + std::to_string(i) + R"(", "tag": "items", "position": [1, 2, 0], "scale": [1, 1, 1],
            "components": [{"type": "BenchSpinner", "speed": 2.5},
                           {"type": "BoxCollider", "size": [1.2, 1.2, 0.2], "isTrigger": false}]})";
  }
  return s + "]}";
}

void BM_Load500ObjectScene(benchmark::State& state) {
  eng::Log::get().setEcho(false);
  eng::registerBuiltinComponents();
  // Registered before the first load, because the text refers to this type by name.
  eng::ComponentRegistry::get().add<Spinner>();
  eng::Engine e;
  // Built once outside the loop, so generating the text is not timed.
  const std::string text = sceneWith(500);
  std::string err;
  for (auto _ : state) {
    if (!eng::loadSceneText(e, text, "bench.json", err)) state.SkipWithError(err.c_str());
  }
}
BENCHMARK(BM_Load500ObjectScene)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
