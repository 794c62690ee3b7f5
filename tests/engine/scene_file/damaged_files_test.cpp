// Damaged scene files must be refused or loaded, never crash or leave a
// half-built scene behind.
#include <gtest/gtest.h>

#include <random>

#include "engine/core/engine.h"
#include "engine/scene_file/scene_file.h"

namespace {

// Holds three objects, one of them a child, so edits can land in nested lists, numbers, texts and
// the comment line.
const char* kScene = R"({
  // a small scene with every kind of entry
  "objects": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
     "components": [{"type": "Camera", "orthographicSize": 3.2, "aspect": 1.5}]},
    {"name": "bowl", "tag": "items", "position": [1.5, -0.5, 0], "rotation": [0, 0, 15], "scale": [1, 1, 1],
     "components": [{"type": "Sprite", "sprite": "ui/bowl", "color": "#ff8fb8", "sortingOrder": 3,
                     "drawMode": "sliced", "size": [2, 1], "border": [8, 8, 8, 8]},
                    {"type": "BoxCollider", "size": [1.2, 1.2, 0.2], "isTrigger": true},
                    {"type": "Rigidbody"}],
     "children": [{"name": "lid", "active": false}]}
  ]
})";

// Makes 1 to 4 random edits to a fresh copy of the scene, loads it and runs a frame, 3000 times on
// one engine. The fixed seed gives the same series of files on each run, so a failure can be
// repeated.
TEST(DamagedSceneFiles, RandomMutationsAreRefusedOrLoadedNeverHalfBuilt) {
  eng::registerBuiltinComponents();
  eng::Log::get().setEcho(false);
  eng::Engine engine;
  std::mt19937 rng(7);
  const std::string base = kScene;
  const std::string junk = "{}[]\",:@#0123456789-.etrufalsn \n/";
  int loaded = 0, refused = 0;
  for (int i = 0; i < 3000; ++i) {
    std::string s = base;
    const int edits = 1 + static_cast<int>(rng() % 4);
    // A cut at position 0 leaves no text, and the modulo by s.size() would then divide by zero, so
    // the edits stop there.
    for (int k = 0; k < edits && !s.empty(); ++k) {
      const std::size_t at = rng() % s.size();
      switch (rng() % 4) {
        case 0:
          s[at] = junk[rng() % junk.size()];
          break;
        case 1:
          s.erase(at, 1 + rng() % 8);
          break;
        case 2:
          s.insert(at, 1, junk[rng() % junk.size()]);
          break;
        case 3:
          s.resize(at);
          break;
      }
    }
    std::string err;
    const std::size_t before = engine.objectCount();
    if (eng::loadSceneText(engine, s, "damaged.json", err)) {
      ++loaded;
    } else {
      ++refused;
      ASSERT_EQ(engine.objectCount(), before) << "a refused file must not add or remove objects";
      // A search limited to position 0 can match only at the start: the message must begin with
      // the file name.
      ASSERT_EQ(err.rfind("damaged.json", 0), 0u) << err;
    }
    // Runs after refusals too, so anything a failed load left behind would take part in a frame.
    engine.frame(1.0 / 60);
  }
  EXPECT_GT(refused, 0);
  EXPECT_GT(loaded, 0) << "some mutations (inside texts, numbers) still make valid files";
}

}  // namespace
