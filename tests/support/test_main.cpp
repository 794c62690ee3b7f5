#include <gtest/gtest.h>

#include "engine/core/log.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  eng::Log::get().setEcho(false);  // tests read the log through listeners
  return RUN_ALL_TESTS();
}
