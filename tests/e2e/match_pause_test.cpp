#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/driver_run.h"

namespace sg {
namespace {

using testing::DriverRun;
using testing::DriverTestBase;

using MatchPauseTest = DriverTestBase;

// A bots-only race on autopilot ends at a fixed moment for a seed; a pause of 20 s in the middle
// moves the end (its advert) by exactly 20 s: the whole match stood still.
TEST_F(MatchPauseTest, EscapeOpensThePausePanelWhichStopsTheMatchUntilEscapeResumes) {
  const std::vector<std::string> args = {"--autopilot", "--scene", "RaceMap1", "--seconds", "100"};
  const DriverRun plain = Run(args, "", true);
  const DriverRun paused =
      Run(args, "5 key Escape\n15 expect scene RaceMap1\n25 key Escape\n", true);
  ASSERT_EQ(plain.exitCode, 0) << plain.errors;
  ASSERT_EQ(paused.exitCode, 0) << paused.errors;
  const double end = plain.TimeOf("host show_Inter_Ad");
  ASSERT_GT(end, 25);
  EXPECT_NEAR(paused.TimeOf("host show_Inter_Ad"), end + 20, 0.05);
}

TEST_F(MatchPauseTest, OutsideATournamentThePanelRestartsTheMatchOrGoesToTheMenu) {
  const DriverRun restart = Run({"--scene", "RaceMap2", "--seconds", "4"},
                                "2 key Escape\n2.5 click RestartMatch\n", true);
  EXPECT_EQ(restart.exitCode, 0) << restart.errors;
  EXPECT_EQ(restart.Scenes(), (std::vector<std::string>{"RaceMap2", "RaceMap2"}));
  const DriverRun menu =
      Run({"--scene", "RaceMap2", "--seconds", "4"}, "2 key Escape\n2.5 click ToMenu\n", true);
  EXPECT_EQ(menu.exitCode, 0) << menu.errors;
  EXPECT_EQ(menu.Scenes(), (std::vector<std::string>{"RaceMap2", "menu"}));
  // Before the cars may drive there is nothing to pause, and the back key stays ignored.
  const DriverRun early =
      Run({"--scene", "RaceMap2", "--seconds", "2"}, "0.5 key Escape\n0.7 click Resume\n", true);
  EXPECT_EQ(early.exitCode, 3);
}

TEST_F(MatchPauseTest, InATournamentThePanelGoesOnToTheTableAfterAConfirmationWithNoPoints) {
  const std::string setUp =
      "0.5 click TournamentButton\n"
      "0.7 click Player1\n"
      "0.9 click TournamentBigButton\n"
      "1.1 click PickCarRace\n"
      "1.2 click PickCarRace\n"
      "1.3 click PickCarRace\n"
      "1.4 click PickCarRace\n"
      "1.5 click PickCarRace\n";
  // No restart in a tournament: the panel has no such button.
  const DriverRun noRestart = Run({"--scene", "menu", "--seconds", "8"},
                                  setUp + "5 key Escape\n5.5 click RestartMatch\n", true);
  EXPECT_EQ(noRestart.exitCode, 3);
  const DriverRun run = Run({"--scene", "menu", "--seconds", "12"},
                            setUp +
                                "5 key Escape\n"
                                "5.5 click AskTable\n"
                                "6.0 key Escape\n"  // closes the confirmation, not the pause
                                "6.5 click AskTable\n"
                                "7.0 click ToTable\n",
                            true);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::vector<std::string> scenes = run.Scenes();
  ASSERT_EQ(scenes.size(), 3u);
  EXPECT_EQ(scenes[2], "TournamentScene");
  EXPECT_NEAR(run.TimeOf("scene TournamentScene"), 7.0, 0.05);
  for (const char* colour : {"Red", "Blue", "Green", "Yellow"})
    EXPECT_TRUE(run.Has(std::string("pref ") + colour + "NewCount int 0")) << colour;
}

}  // namespace
}  // namespace sg
