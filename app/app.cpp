/*
 * Runs one game session: the headless or the windowed loop is entered only if the session starts,
 * and the exit status comes from finish(), which is called after a failed start too.
 */
#include "app/app.h"

#include "app/loops.h"
#include "app/session.h"

namespace app {

std::string assetsDir(const Options& opts) {
  return opts.assetsDir.empty() ? std::string(CW_SOURCE_DIR) + "/assets" : opts.assetsDir;
}

eng::Log::Echo terminalEcho(const Options& opts) {
  return opts.headless || opts.verbose ? eng::Log::Echo::All : eng::Log::Echo::Problems;
}

int runGame(const Options& opts) { return runGame(opts, {}); }

int runGame(const Options& opts, InputFeed feed) {
  GameSession session(opts);
  session.setInputFeed(std::move(feed));
  if (session.start())
    session.loopEnded(opts.headless ? runHeadless(session.engine(), opts) : runWindowed(session.engine(), opts));
  return session.finish();
}

}  // namespace app
