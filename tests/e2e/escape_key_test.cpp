#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/driver_run.h"

namespace sg {
namespace {

using testing::DriverRun;
using testing::DriverTestBase;

using EscapeKeyTest = DriverTestBase;

// Escape first closes the topmost open panel, as its close button would; only with none open is
// it the back key.
TEST_F(EscapeKeyTest, EscapeClosesTheHubsSettingsPanelAndOnlyTheSecondOneQuits) {
  const DriverRun run = Run({"--scene", "GameMain", "--seconds", "10"},
                            "0.5 click OpenOption\n"
                            "1.0 key Escape\n"
                            "1.5 click OpenOption\n"  // the panel is closed again: the gear works
                            "2.0 key Escape\n"
                            "3.0 key Escape\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.Count("host gameExit"), 1);
  EXPECT_NEAR(run.TimeOf("host gameExit"), 3.0, 0.05);
  EXPECT_LT(run.TimeOf("end"), 3.2);
}

TEST_F(EscapeKeyTest, EscapeAnswersTheRatingPromptAsLaterWouldWithoutQuitting) {
  // "RateCount" 2 shows the prompt when the hub starts (the second visit).
  const DriverRun run = Run({"--scene", "GameMain", "--seconds", "3"},
                            "0 pref set RateCount int 2\n"
                            "0.5 key Escape\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.Count("host gameExit"), 0);
  EXPECT_TRUE(run.Has("pref RateCount int 1"));  // what "later" stores
  EXPECT_TRUE(run.Has("pref RandomCount int 1"));
}

TEST_F(EscapeKeyTest, EscapeClosesThePartyHelpPanelAndThenLeavesTheMenu) {
  const DriverRun run = Run({"--scene", "menu", "--seconds", "3"},
                            "0.5 click OpenHelp\n"
                            "1.0 key Escape\n"
                            "1.5 expect scene menu\n"
                            "1.6 click OpenHelp\n"  // closed: the menu's button opens it again
                            "1.8 click CloseHelp\n"
                            "2.0 key Escape\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"menu", "GameMain"}));
  EXPECT_NEAR(run.TimeOf("scene GameMain"), 2.0, 0.05);
}

}  // namespace
}  // namespace sg
