#pragma once
// One run of the game from its options: start() makes everything up to the
// first scene, a loop (blocking on the desktop, handed to the browser there)
// runs frames, finish() hears the script's verdict and puts it all away.
#include <functional>
#include <memory>

#include "app/options.h"
#include "app/script.h"
#include "app/start_state.h"
#include "engine/core/log.h"
#include "game/frame/shelf.h"

namespace eng {
class Engine;
class Interaction;
class Prefs;
class RenderSystem;
}  // namespace eng

namespace app {

class GameSession {
 public:
  explicit GameSession(const Options& opts);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Another input source than a play script (the random-input runs), called
  // in frame step 1 of every frame; set before start(). A script wins.
  void setInputFeed(std::function<void(eng::Engine&)> feed) { feed_ = std::move(feed); }
  // False when the start failed; finish() then gives the status.
  bool start();
  eng::Engine& engine() { return *engine_; }
  const Options& options() const { return opts_; }
  // The loop's own status, once it stopped.
  void loopEnded(int status);
  // Returns the process exit status.
  int finish();

 private:
  bool readInputs();
  bool openLog();
  bool startEngine();

  Options opts_;
  int status_ = 0;
  bool logOpen_ = false;
  bool finished_ = false;
  Script script_;
  StartState state_;
  eng::Log::Echo echoBefore_ = eng::Log::Echo::All;
  std::unique_ptr<eng::Prefs> prefs_;
  std::unique_ptr<game::Shelf> shelf_;
  std::unique_ptr<eng::Engine> engine_;
  std::unique_ptr<eng::Interaction> interaction_;
  std::unique_ptr<ScriptDriver> driver_;
  std::function<void(eng::Engine&)> feed_;
  std::unique_ptr<eng::RenderSystem> render_;
};

}  // namespace app
