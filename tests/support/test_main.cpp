#include <gtest/gtest.h>

#include "platform/log/log.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Tests check log lines through sinks; keep standard error quiet.
  sg::Log::SetStderr(false);
  return RUN_ALL_TESTS();
}
