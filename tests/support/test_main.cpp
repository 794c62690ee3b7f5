#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/texts.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  eng::Log::get().setEcho(false);  // tests read the log through listeners
  // The grown-ups' texts in English, as the game shows them without --lang.
  eng::Texts::get().load(CW_SOURCE_DIR "/assets/texts", "en");
  return RUN_ALL_TESTS();
}
