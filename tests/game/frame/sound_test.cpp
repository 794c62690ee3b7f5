/*
 * Runs the sound components in small scenes written as JSON text and checks them through a
 * recorder that notes each clip's start and stop. Loading a scene makes its manager the current
 * instance; the tests then call it directly, by message or through the frame's cue functions, and
 * compare what the recorder holds. Most effects need engine frames to show, such as a clip ending
 * or a second music keeper going away. A second fixture adds a prefs store, where the effects and
 * music switches are kept.
 */
#include <gtest/gtest.h>

#include "engine/render/particles.h"

#include <map>
#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/platform/prefs.h"
#include "engine/scene_file/scene_file.h"
#include "game/frame/register_frame.h"
#include "game/frame/scene_helpers.h"
#include "game/frame/sound/bg_sound_controller.h"
#include "game/frame/sound/sound_controller.h"
#include "game/frame/sound/sound_manager.h"
#include "game/frame/sound/sound_settings.h"
#include "tests/support/log_capture.h"
#include "tests/support/recorded_audio.h"

namespace {

using Kind = eng::RecordingAudio::Event::Kind;

// The manager brings two sources of its own, one for the loop and one for effects. No random
// sounds are listed, which the empty-list test relies on. The source on endtask has a clip but
// does not play on awake, so it is silent until asked.
constexpr const char* kLab = R"({"objects": [
  {"name": "SoundManager", "components": [
    {"type": "AudioSource"}, {"type": "AudioSource"},
    {"type": "SoundManager", "whistle": "whistle", "mixSound": "mix", "sparkSound": "spark",
     "arrayOfCheerUps": ["cheer_great", "cheer_super", "cheer_wow"]}]},
  {"name": "endtask", "components": [{"type": "AudioSource", "clip": "other"}, {"type": "ParticleSystem"}]}
]})";

// Here the manager has neither sources nor clip names, so it has to make its sources, and its
// empty whistle tells it apart from the lab's manager.
constexpr const char* kMenu = R"({"objects": [
  {"name": "BgSound", "components": [
    {"type": "BgSoundController"},
    {"type": "AudioSource", "clip": "music_menu", "loop": true, "playOnAwake": true}]},
  {"name": "SoundManager", "components": [{"type": "SoundManager"}]}
]})";

class Sound : public ::testing::Test {
 protected:
  // The component types are registered before any scene is loaded, since the scene text refers to
  // them by name.
  void SetUp() override {
    eng::registerBuiltinComponents();
    game::registerFrame();
    engine_ = std::make_unique<eng::Engine>();
    eng::installAudio(*engine_);
  }
  void TearDown() override { engine_.reset(); }
  void load(const char* text) {
    std::string err;
    ASSERT_TRUE(eng::loadSceneText(*engine_, text, "sound.json", err)) << err;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_->frame(1.0 / 60);
  }
  // Dereferences the current instance without a check, so a scene with a manager must be loaded
  // first.
  SoundManager& manager() { return *SoundManager::instance.get(); }
  int starts(const std::string& clip) const { return rec_->count(Kind::Start, clip); }
  int stops(const std::string& clip) const { return rec_->count(Kind::Stop, clip); }

  testing_support::RecordedAudio rec_;
  std::unique_ptr<eng::Engine> engine_;
};

TEST_F(Sound, EffectsSoundTogetherOverTheLoopAndANewLoopReplacesTheOld) {
  load(kLab);
  ASSERT_NE(SoundManager::instance.get(), nullptr);
  SoundManager& sm = manager();
  sm.PlayLoop(sm.mixSound);
  sm.PlayEffect(sm.whistle);
  sm.PlayEffect("click");  // two in one frame
  EXPECT_EQ(rec_->sounding(), (std::vector<std::string>{"mix", "whistle", "click"}));

  sm.PlayLoop(sm.sparkSound);
  EXPECT_EQ(stops("mix"), 1);
  // The list is in starting order: the new loop comes last although it took the place of the first
  // entry.
  EXPECT_EQ(rec_->sounding(), (std::vector<std::string>{"whistle", "click", "spark"}));
  EXPECT_TRUE(rec_->events().back().loop);
  frames(60);  // the effects end, the loop goes on
  EXPECT_EQ(rec_->sounding(), std::vector<std::string>{"spark"});

  sm.StopLoop();
  EXPECT_TRUE(rec_->sounding().empty());
  // Stopping also empties the source's clip, so no old loop is left on it to be played again.
  EXPECT_TRUE(sm.loopSource->clip.empty());
  sm.StopLoop();  // nothing playing: nothing happens
  EXPECT_EQ(stops("spark"), 1);
  // The scene's two sources are the ones used; none is made per effect.
  EXPECT_EQ(engine_->find("SoundManager")->getComponents<eng::AudioSource>().size(), 2u);
}

TEST_F(Sound, MessagesReachTheManager) {
  load(kLab);
  eng::GameObject& obj = *engine_->find("SoundManager");
  engine_->sendMessage(obj, "PlayLoop", std::string("salt"));
  engine_->sendMessage(obj, "PlayEffect", std::string("pop"));
  EXPECT_EQ(rec_->sounding(), (std::vector<std::string>{"salt", "pop"}));
  engine_->sendMessage(obj, "StopLoop");
  EXPECT_EQ(rec_->sounding(), std::vector<std::string>{"pop"});
}

TEST_F(Sound, CheerUpsArePickedFromTheWholeListAndAnEmptyListIsQuiet) {
  load(kLab);
  // A fixed seed makes the counts repeatable. With 300 picks from three clips each count averages
  // 100 and spreads by about 8, so the floor of 60 is far from chance.
  eng::Random::get().seed(7);
  for (int i = 0; i < 300; ++i) manager().playCheerUp();
  for (const char* c : {"cheer_great", "cheer_super", "cheer_wow"}) {
    EXPECT_GT(starts(c), 60) << c;  // about 100 each
  }
  EXPECT_EQ(starts("cheer_great") + starts("cheer_super") + starts("cheer_wow"), 300);

  rec_->clearEvents();
  testing_support::LogCapture log;
  // Five rounds ask both empty lists for a sound, yet each list is reported once, so repeated
  // calls do not fill the log.
  for (int i = 0; i < 5; ++i) {
    manager().playRandomSound();
    manager().arrayOfCheerUps.clear();
    manager().playCheerUp();
  }
  EXPECT_TRUE(rec_->events().empty());
  EXPECT_EQ(log.count("arrayRandomSounds is empty"), 1u) << log.all();
  EXPECT_EQ(log.count("arrayOfCheerUps is empty"), 1u) << log.all();
}

TEST_F(Sound, EachScenesManagerReplacesTheLastAndAGoneOneIsNotReached) {
  load(kLab);
  ASSERT_NE(SoundManager::instance.get(), nullptr);
  EXPECT_EQ(SoundManager::instance->whistle, "whistle");
  load(kMenu);
  ASSERT_NE(SoundManager::instance.get(), nullptr);
  EXPECT_TRUE(SoundManager::instance->whistle.empty());  // the menu's, not the lab's
  EXPECT_EQ(&SoundManager::instance->gameObject(), engine_->find("SoundManager"));
  // A manager without sources in the scene data gets its own two.
  EXPECT_EQ(engine_->find("SoundManager")->getComponents<eng::AudioSource>().size(), 2u);
  EXPECT_TRUE(manager().loopSource->loop);
  engine_->destroy(*engine_->find("SoundManager"));
  frames(1);
  EXPECT_EQ(SoundManager::instance.get(), nullptr);
  testing_support::LogCapture log;
  // The instance is a handle that notices its object is gone: using it raises an error, which
  // guard catches, logs and answers with false.
  EXPECT_FALSE(engine_->guard(nullptr, "cheer", [] { SoundManager::instance->playCheerUp(); }));
  EXPECT_TRUE(log.contains("missing component")) << log.all();
}

TEST_F(Sound, MusicKeeperSurvivesLoadsAndASecondCopyRemovesItself) {
  load(kMenu);
  frames(2);
  BgSoundController* keeper = BgSoundController::current();
  ASSERT_NE(keeper, nullptr);
  EXPECT_TRUE(keeper->gameObject().survivesLoads());
  load(kLab);
  frames(10);
  load(kMenu);  // back to scene 0
  frames(2);
  EXPECT_EQ(BgSoundController::current(), keeper);
  // A second music keeper left alive would make this three.
  EXPECT_EQ(engine_->findAllWithTag("Untagged").size(), 2u);  // the keeper and the new manager
  EXPECT_EQ(engine_->find("BgSound"), &keeper->gameObject());
  // The copy in the reloaded scene also has playOnAwake set, so a count of 1 shows it was removed
  // before its music could start.
  EXPECT_EQ(starts("music_menu"), 1);  // never restarted, never doubled
  EXPECT_EQ(stops("music_menu"), 0);
  EXPECT_EQ(rec_->sounding(), std::vector<std::string>{"music_menu"});
}

TEST_F(Sound, SoundControllerStartsOnlyASilentSourceAndStopsOnlyAPlayingOne) {
  load(kLab);
  SoundController& sc = SoundController::get();
  EXPECT_EQ(&sc, SoundController::inst);
  sc.SoundPlaying("endtask");
  sc.SoundPlaying("endtask");  // already playing: not restarted
  EXPECT_EQ(starts("other"), 1);
  EXPECT_EQ(stops("other"), 0);
  sc.SoundStop("endtask");
  sc.SoundStop("endtask");
  EXPECT_EQ(stops("other"), 1);

  testing_support::LogCapture log;
  // An unknown object name is an error that guard catches, and the log line names the object.
  engine_->guard(nullptr, "SoundPlaying", [&] { sc.SoundPlaying("nowhere"); });
  EXPECT_TRUE(log.contains("nowhere")) << log.all();
}

}  // namespace

namespace {
// The drag and drop-target frame sounds its cues by field name through the
// current manager; a scene without one stays quiet.
TEST_F(Sound, FrameCuesPlayTheManagersClips) {
  game::playEffect("whistle");
  game::cheerUp();
  EXPECT_TRUE(rec_->events().empty());
  load(kLab);
  frames(1);
  game::playEffect("whistle");
  // The cue is given the manager's field name, not the clip: sparkSound holds "spark", which is
  // what the recorder sees.
  game::playEffect("sparkSound");
  game::cheerUp();
  frames(1);
  EXPECT_EQ(starts("whistle"), 1);
  EXPECT_EQ(starts("spark"), 1);
  EXPECT_EQ(starts("cheer_great") + starts("cheer_super") + starts("cheer_wow"), 1);
}
}  // namespace

// The parent corner's switches count from the next sound on; absent keys
// mean on.
class SoundSwitches : public Sound {
 protected:
  void SetUp() override {
    Sound::SetUp();
    eng::Prefs::setCurrent(&prefs_);
  }
  // The engine goes first, so its components are destroyed while the prefs are still current.
  void TearDown() override {
    Sound::TearDown();
    eng::Prefs::setCurrent(nullptr);
  }
  eng::Prefs prefs_;
};

TEST_F(SoundSwitches, EffectsOffSilenceTheManagerAndTheControllerUntilSwitchedOn) {
  load(kLab);
  SoundManager& sm = manager();
  sm.PlayLoop(sm.mixSound);
  game::setEffectsOn(false);
  sm.PlayEffect(sm.whistle);
  // With effects off this call still stops the loop already playing, but does not start its own.
  sm.PlayLoop(sm.sparkSound);
  SoundController::get().SoundPlaying("endtask");
  game::endCue();
  frames(1);
  EXPECT_EQ(rec_->sounding(), std::vector<std::string>{}) << "the old loop stops, nothing new starts";
  EXPECT_TRUE(eng::require<eng::ParticleSystem>("endtask").isPlaying()) << "the end burst still shows";
  EXPECT_EQ(prefs_.getInt(game::kEffectsKey), 0);
  game::setEffectsOn(true);
  sm.PlayEffect(sm.whistle);
  game::endCue();
  // Switching effects back on does not revive a loop: neither mix nor spark is in the list, just
  // the two sounds asked for since.
  EXPECT_EQ(rec_->sounding(), (std::vector<std::string>{"whistle", "other"}));
}

TEST_F(SoundSwitches, MusicOffHoldsTheBackgroundMusicAndOnBringsItBack) {
  game::setMusicOn(false);
  load(kMenu);
  frames(2);
  EXPECT_EQ(rec_->sounding(), std::vector<std::string>{}) << "whoever started it";
  // An explicit play while music is off is held back as well, not just the start on awake.
  eng::require<eng::AudioSource>("BgSound").play();  // the main menu's start
  frames(1);
  EXPECT_EQ(rec_->sounding(), std::vector<std::string>{});
  game::setMusicOn(true);
  // No new play call is made here; the switch and one frame are enough to bring the held music
  // back.
  frames(1);
  EXPECT_EQ(rec_->sounding(), std::vector<std::string>{"music_menu"});
  // Searching backwards from position 0 can match only at the start, so 0 means the key begins
  // with the parent prefix.
  for (const auto& [key, value] : prefs_.values()) EXPECT_EQ(key.rfind(game::kParentKeyPrefix, 0), 0u) << key;
}
