/*
 * Checks audio sources by the start and stop events that a recorder collects. The fixture loads a
 * scene with an effect source, a loop source and a surviving music object that starts by itself,
 * so "music_menu" is already sounding when a test begins. Tests then call the sources, run frames
 * to let time pass, and compare what sounds or has started. The last test leaves the fixture aside
 * and measures the audio files themselves.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene_file/scene_file.h"
#include "tests/support/recorded_audio.h"

namespace {

using Kind = eng::RecordingAudio::Event::Kind;

class Audio : public ::testing::Test {
 protected:
  // The order matters: the component types must be known before the scene text names them, and
  // audio must be installed before the load, because the music plays on awake.
  void SetUp() override {
    eng::registerBuiltinComponents();
    engine_ = std::make_unique<eng::Engine>();
    eng::installAudio(*engine_);
    load(R"({"objects": [
      {"name": "SoundManager", "components": [
        {"type": "AudioSource"}, {"type": "AudioSource", "loop": true}]},
      {"name": "BgSound", "survive": true, "components": [
        {"type": "AudioSource", "clip": "music_menu", "loop": true, "playOnAwake": true}]}
    ]})");
  }
  void TearDown() override { engine_.reset(); }
  void load(const std::string& text) {
    std::string err;
    ASSERT_TRUE(eng::loadSceneText(*engine_, text, "audio.json", err)) << err;
  }
  // The index follows the order of the components in the scene text: 0 is the plain source and 1
  // is the looping one. Both must be looked up before a load that removes SoundManager.
  eng::AudioSource& effect() { return *eng::findObject("SoundManager")->getComponents<eng::AudioSource>()[0]; }
  eng::AudioSource& loop() { return *eng::findObject("SoundManager")->getComponents<eng::AudioSource>()[1]; }
  void seconds(double s) {
    // Runs whole frames of 1/60 second. Adding 0.5 before the cast rounds to the nearest count, so
    // 1.0 gives 60 frames and a product just under a whole number does not lose one.
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) engine_->frame(1.0 / 60);
  }
  std::vector<std::string> started() const { return rec_->started(); }

  // Declared before engine_ so that it is destroyed after it; whatever components do while the
  // engine goes down still finds the recorder.
  testing_support::RecordedAudio rec_;
  std::unique_ptr<eng::Engine> engine_;
};

TEST_F(Audio, OneShotsSoundOverTheLoopAndEachOther) {
  loop().clip = "mix";
  loop().play();
  effect().playOneShot("whistle");
  effect().playOneShot("click");  // two in one frame: both sound
  EXPECT_EQ(rec_->sounding(), (std::vector<std::string>{"music_menu", "mix", "whistle", "click"}));
  EXPECT_TRUE(loop().isPlaying());

  seconds(1.0);  // longer than both effects, the loop goes on
  EXPECT_EQ(rec_->sounding(), (std::vector<std::string>{"music_menu", "mix"}));
  EXPECT_TRUE(loop().isPlaying());
}

TEST_F(Audio, PlayingAnotherLoopReplacesTheFirstAndStopEndsIt) {
  loop().clip = "mix";
  loop().play();
  loop().clip = "spark";
  loop().play();
  // Guards the size() - 2 index below. The full sequence is start music_menu, start mix, stop mix,
  // start spark, so the last two events show that the old loop ends before the new one begins.
  ASSERT_GE(rec_->events().size(), 3u);
  const auto& ev = rec_->events();
  EXPECT_EQ(ev[ev.size() - 2].kind, Kind::Stop);
  EXPECT_EQ(ev[ev.size() - 2].clip, "mix");
  EXPECT_EQ(ev.back().kind, Kind::Start);
  EXPECT_EQ(ev.back().clip, "spark");
  EXPECT_TRUE(ev.back().loop);
  EXPECT_EQ(rec_->sounding(), (std::vector<std::string>{"music_menu", "spark"}));

  loop().stop();
  loop().stop();  // stopping twice does nothing more
  EXPECT_FALSE(loop().isPlaying());
  EXPECT_EQ(rec_->events().back().kind, Kind::Stop);
  EXPECT_EQ(rec_->events().back().clip, "spark");
  EXPECT_EQ(rec_->sounding(), (std::vector<std::string>{"music_menu"}));
}

TEST_F(Audio, MusicOfASurvivingObjectKeepsPlayingAcrossSceneLoads) {
  ASSERT_EQ(started(), (std::vector<std::string>{"music_menu"}));
  effect().clip = "robot";
  effect().loop = true;
  effect().play();
  // SoundManager is not marked "survive" and goes away with its scene, while BgSound carries over.
  // The reference from effect() must not be used after this.
  load(R"({"objects": [{"name": "next", "components": []}]})");
  // The scene's own loop stopped with its object; the music did not restart.
  EXPECT_EQ(rec_->sounding(), (std::vector<std::string>{"music_menu"}));
  // The list of starts keeps clips that have since stopped, so a music restart would show up here
  // as a second "music_menu", which the list of sounding clips could not reveal.
  EXPECT_EQ(started(), (std::vector<std::string>{"music_menu", "robot"}));
  seconds(10);  // longer than the music file: a loop goes on
  EXPECT_TRUE(eng::findObject("BgSound")->getComponent<eng::AudioSource>()->isPlaying());
}

TEST_F(Audio, MissingClipLogsOnceAndPlaysNothing) {
  std::vector<std::string> lines;
  const int id = eng::Log::get().addListener([&](const std::string& l) { lines.push_back(l); });
  effect().playOneShot("no_such_clip");
  effect().playOneShot("no_such_clip");
  // The lambda refers to the local vector, so it has to be removed before this test returns.
  eng::Log::get().removeListener(id);
  int errors = 0;
  // The comparison adds 1 for a matching line and 0 otherwise. Two plays of the same missing clip
  // must leave the sum at 1.
  for (auto& l : lines) errors += l.find("error: audio clip \"no_such_clip\"") != std::string::npos;
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(rec_->sounding(), (std::vector<std::string>{"music_menu"}));
}

TEST(AudioFiles, EveryClipTheGameNamesExistsAndHasALength) {
  // Building the path from the source folder makes the test independent of the directory it is
  // started in.
  eng::setAudioFolder(std::string(CW_SOURCE_DIR) + "/assets/audio");
  const char* clips[] = {"whistle",
                         "mix",
                         "on_conveyor",
                         "bowling",
                         "dripping",
                         "pour",
                         "spark",
                         "salt",
                         "belt",
                         "other",
                         "robot",
                         "click",
                         "locked",
                         "cheer_great",
                         "cheer_wow",
                         "cheer_yay",
                         "cheer_super",
                         "cheer_awesome",
                         "cheer_hooray",
                         "cheer_you_did_it",
                         "cheer_pretty",
                         "lets_play",
                         "lets_get_creative",
                         "boing",
                         "pop",
                         "clink",
                         "sparkle",
                         "bubbles",
                         "chime"};
  for (const char* c : clips) {
    SCOPED_TRACE(c);
    const std::string f = eng::clipFile(c);
    // An empty result means no file was found for the name. The assertion ends the whole test at
    // that clip, and the trace above names it.
    ASSERT_FALSE(f.empty());
    const double len = eng::clipLength(f);
    // The lower bound catches a file that is empty or cut off, the upper one an effect that runs
    // far too long.
    EXPECT_GT(len, 0.03);
    EXPECT_LT(len, 10.0);
  }
  // The music plays for as long as the menus are open: a long round repeats less.
  EXPECT_GE(eng::clipLength(eng::clipFile("music_menu")), 60.0);
}

}  // namespace
