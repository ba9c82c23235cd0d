/*
 * Clicks through the party menu in the real app and checks which scene loads and which choices end
 * up in the store. Scripts press the buttons of one panel after another; a button that is not
 * active fails the run with exit code 3, so a zero exit code also shows that the panels came up in
 * the scripted order. Most runs start directly on the menu scene to skip the loading wait. The
 * store in dataDir carries over between two runs of a test unless it is removed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/driver_run.h"

namespace sg {
namespace {

using testing::DriverRun;
namespace fs = std::filesystem;

class PartyMenuDriverTest : public testing::DriverTestBase {};

TEST_F(PartyMenuDriverTest, TheHubsGamesButtonOpensThePartyTitle) {
  // The click waits until 3.5 s because the hub loads at 3 s.
  const DriverRun run = Run({"--seconds", "4"}, "3.5 click Games\n");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"Loading", "GameMain", "Intro"}));
}

TEST_F(PartyMenuDriverTest, AGameTileLeadsThroughPlayersAndBotsToTheMap) {
  const std::string script =
      "0.5 click RacingCar\n"
      "0.6 expect scene menu\n"
      "0.7 click Player2\n"
      "0.9 click NeedBotYes\n"
      "1.1 click GameMode2Race\n"
      "1.3 click RaceButton3\n"
      "1.4 expect scene RaceMap3\n";
  const DriverRun run = Run({"--scene", "menu", "--seconds", "1.6"}, script);
  EXPECT_EQ(run.exitCode, 0) << run.lines.back();
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"menu", "RaceMap3"}));
  EXPECT_TRUE(run.Has("pref PlayerNumers int 2"));
  EXPECT_TRUE(run.Has("pref NeedBot int 1"));
  // The button GameMode2Race stores 1, not 2.
  EXPECT_TRUE(run.Has("pref GameMode int 1"));
}

TEST_F(PartyMenuDriverTest, SoccerForTwoLoadsAtOnceAndAnotherGameAsksAboutBots) {
  // The first player chips of the game list are soccer's, shown once soccer is unlocked (a locked
  // tile hides its chips under the "watch to unlock" pill).
  const DriverRun soccer = Run({"--scene", "menu", "--seconds", "1"},
                               "0 pref set FootBall string FootBall\n0.5 click Players2\n");
  // One click both sets the two players and loads the match, with no bot panel in between.
  EXPECT_EQ(soccer.Scenes(), (std::vector<std::string>{"menu", "Soccer"}));
  EXPECT_TRUE(soccer.Has("pref PlayerNumers int 2"));
  EXPECT_FALSE(soccer.Has("pref NeedBot int 1"));

  // Drops the soccer unlock and the player count of 2, so the count checked below comes from the
  // second run.
  fs::remove_all(dataDir);
  const DriverRun sumo = Run({"--scene", "menu", "--seconds", "1.2"},
                             "0.5 click SumoGameButton\n0.7 expect scene Sumo\n");
  EXPECT_EQ(sumo.exitCode, 0);
  EXPECT_TRUE(sumo.Has("pref PlayerNumers int 1"));
}

TEST_F(PartyMenuDriverTest, ATournamentForFourPlayersOffersTheTeamTournament) {
  // Goes forward to the team tournament and then back one panel at a time, ending on the menu
  // scene where it began.
  const std::string script =
      "0.5 click TournamentButton\n"
      "0.7 click Player4\n"
      "0.9 click TournamentVSButton\n"
      "1.1 click BackToTournamentsVS\n"
      "1.3 click BackToPlayers\n"
      "1.5 click BackToMainMenu\n"
      "1.7 expect scene menu\n";
  const DriverRun run = Run({"--scene", "menu", "--seconds", "2"}, script);
  EXPECT_EQ(run.exitCode, 0) << run.lines.back();
  EXPECT_TRUE(run.Has("pref PlayerNumers int 4"));
  // Backing out leaves neither a tournament nor bots switched on, while the player count of 4
  // stays stored.
  EXPECT_TRUE(run.Has("pref Tournament int 0"));
  EXPECT_TRUE(run.Has("pref NeedBot int 0"));
}

TEST_F(PartyMenuDriverTest, AVideoUnlocksALockedGameForGood) {
  // The desktop host offers videos, so the locks show; the first one is the car race's.
  const DriverRun run = Run({"--scene", "menu", "--seconds", "2.5"}, "0.5 click Cover\n");
  EXPECT_EQ(run.exitCode, 0) << run.lines.back();
  EXPECT_TRUE(run.Has("host show_Inter_Video_Ad 14"));
  EXPECT_TRUE(run.Has("callback GetVideoCallback True"));
  EXPECT_TRUE(run.Has("pref RacingCar string RacingCar"));
  // Next visit: the car race is open, so the first lock is now another game's.
  const DriverRun again = Run({"--scene", "menu", "--seconds", "2.5"}, "0.5 click Cover\n");
  EXPECT_TRUE(again.Has("pref RacingCar string RacingCar"));
  EXPECT_TRUE(again.Has("pref Tanks string Tanks"));
}

TEST_F(PartyMenuDriverTest, TheBackKeyOnTheMenuReturnsToTheHubOfTheStoredLayout) {
  // The stored layout and the host's answer are both 2, so the return must lead to GameMain1 and
  // not GameMain.
  const DriverRun run = Run({"--scene", "menu", "--host-layout", "2", "--seconds", "1"},
                            "0 pref set uiTpyeAppear int 2\n0.5 key Escape\n");
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"menu", "GameMain1"}));
  EXPECT_TRUE(run.Has("host get_UI_Type"));
}

}  // namespace
}  // namespace sg
