#include "game/frame/loading_bar.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "game/frame/ad_requests.h"
#include "tests/support/log_capture.h"

namespace {

// A controller that runs the overlay like the scenes do.
class BarUser : public eng::Behaviour<BarUser> {
 public:
  static constexpr std::string_view kTypeName = "BarUser";
  bool isOk = false;
  eng::ObjectRef Obj;
  bool adCalled = false;
  std::uint64_t endedAt = 0;
  void start() override { game::LoadingBar::begin(isOk, Obj); }
  void update() override {
    game::LoadingBar::step(isOk, adCalled, true, [this] {
      endedAt = eng::time().frameCount;
      Obj->setActive(false);
      isOk = false;
    });
  }
};

struct BarRun {
  std::uint64_t adFrame = 0;
  std::uint64_t endFrame = 0;
  float finalWidth = 0;
};

BarRun runBar(float startWidth, std::vector<double> frameTimes) {
  eng::Engine e;
  auto& cover = e.createObject("cover");
  cover.setActive(false);
  auto& bar = e.createObject("bar");
  auto& sprite = bar.addComponent<eng::SpriteRenderer>();
  sprite.drawMode = "sliced";
  sprite.size = {startWidth, 0.28f};
  auto& user = e.createObject("ctrl").addComponent<BarUser>();
  user.Obj = cover.ref();
  BarRun r;
  game::AdRequests::showInterstitial = [&] { r.adFrame = eng::time().frameCount; };
  for (double dt : frameTimes) {
    e.frame(dt);
    if (cover.activeSelf() != user.isOk) ADD_FAILURE() << "the cover shows exactly while the overlay runs";
  }
  game::AdRequests::showInterstitial = nullptr;
  r.endFrame = user.endedAt;
  r.finalWidth = sprite.size.x;
  return r;
}

TEST(LoadingBar, FromZeroAsksForTheAdAt08AndEndsPast18) {
  testing_support::LogCapture log;
  BarRun r = runBar(0.0f, std::vector<double>(400, 1.0 / 60));
  // 0.5 units per second: 0.8 after 1.6 s (frame 96, float sums may take one
  // more), above 1.8 after 3.6 s.
  EXPECT_NEAR(r.adFrame, 96u, 1u);
  EXPECT_NEAR(r.endFrame, 217u, 1u);
  EXPECT_GT(r.finalWidth, 1.8f);
  EXPECT_LE(r.finalWidth, 1.8f + 0.5f / 60 + 1e-5f);
  EXPECT_EQ(log.count("in else"), 1u);
  EXPECT_TRUE(log.contains("progress bar working.."));
}

TEST(LoadingBar, StartWidthCases) {
  struct Case {
    float start;
    std::uint64_t ad, end;
  };
  // At 0.8 or more: the ad in the first frame, the end never in that frame.
  // Above 1.8 the bar does not grow: ad in frame 1, end in frame 2.
  for (Case c : {Case{0.8f, 1, 121}, Case{1.9f, 1, 2}}) {
    BarRun r = runBar(c.start, std::vector<double>(200, 1.0 / 60));
    EXPECT_EQ(r.adFrame, c.ad) << c.start;
    EXPECT_NEAR(r.endFrame, c.end, 1u) << c.start;
  }
  EXPECT_FLOAT_EQ(runBar(1.9f, {1.0 / 60, 1.0 / 60}).finalWidth, 1.9f);
}

TEST(LoadingBar, ALongFrameGrowsMoreAndEndsInTheFirstFrameAbove18) {
  BarRun r = runBar(0.0f, {1.0 / 60, 2.0, 2.0, 1.0 / 60});
  EXPECT_EQ(r.adFrame, 2u) << "the long frame passes 0.8 and asks for the ad";
  EXPECT_EQ(r.endFrame, 3u) << "the next long frame passes 1.8 and ends it";
}

}  // namespace
