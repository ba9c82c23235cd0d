#include <gtest/gtest.h>

#include "platform/core/name_check.h"
#include "platform/log/log.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Tests check log lines through sinks; keep standard error quiet.
  sg::Log::SetStderr(false);
  // A call by a name its target does not expose stops the test that made it.
  sg::NameCheck::SetMode(sg::NameCheck::Mode::kStop);
  return RUN_ALL_TESTS();
}
