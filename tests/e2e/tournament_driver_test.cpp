#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/build_list/build_list.h"
#include "party/framework/tournament/party_mini_games.h"
#include "support/driver_run.h"

namespace sg {
namespace {

using testing::DriverRun;
using testing::RunDriver;
using testing::TempDataDir;
namespace fs = std::filesystem;

// Whole tournaments played through the real binary: built mini-games on autopilot, and the
// stand-ins of the others, each of which goes on to the table with no points.
class TournamentDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterPartyMiniGames();  // the built games' rows, as the binary has them
    dataDir = TempDataDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dataDir);
  }
  void TearDown() override { fs::remove_all(dataDir); }
  DriverRun Run(double seconds, const std::string& script) {
    fs::remove_all(dataDir);
    return RunDriver(
        {"--scene", "menu", "--seconds", std::to_string(seconds), "--data-dir", dataDir}, script);
  }
  std::string dataDir;
};

// The scenes of a run from the first game on, and the games among them.
std::vector<std::string> Games(const std::vector<std::string>& scenes) {
  std::vector<std::string> games;
  for (const std::string& s : scenes) {
    if (PartyMiniGames::OfScene(s) != nullptr)
      games.push_back(s);
  }
  return games;
}

TEST_F(TournamentDriverTest, ARandomTournamentOfThreeBuiltGamesFromTheMenuToTheChampions) {
  // Two players with bots: four colours. Three or more mini-games are built, so the case draws
  // only built ones, and every match is played to its end on autopilot.
  const std::string setUp =
      "0.5 click TournamentButton\n"
      "0.7 click Player2\n"
      "0.9 click NeedBotYes\n"
      "1.1 click TournamentRandom\n";
  fs::remove_all(dataDir);
  const DriverRun run = RunDriver(
      {"--scene", "menu", "--autopilot", "--seconds", "900", "--data-dir", dataDir}, setUp);
  ASSERT_EQ(run.exitCode, 0) << run.lines.back();
  const std::vector<std::string> games = Games(run.Scenes());
  ASSERT_EQ(games.size(), 3u) << ::testing::PrintToString(run.Scenes());
  std::set<const MiniGameInfo*> different;
  for (const std::string& g : games) {
    ASSERT_NE(PartyMiniGames::OfScene(g), nullptr);
    EXPECT_TRUE(PartyMiniGames::OfScene(g)->built) << g;
    different.insert(PartyMiniGames::OfScene(g));
  }
  EXPECT_EQ(different.size(), 3u);
  EXPECT_EQ(run.Scenes(),
            (std::vector<std::string>{"menu", games[0], "TournamentScene", games[1],
                                      "TournamentScene", games[2], "TournamentScene"}));
  // The case opens 4 s after it is shown.
  EXPECT_NEAR(run.TimeOf("scene " + games[0]), 1.1 + 4.0, 0.05);
  EXPECT_TRUE(run.Has("pref Level2name string " + games[1]));
  EXPECT_TRUE(run.Has("pref Level3name string " + games[2]));
  EXPECT_TRUE(run.Has("pref IsCups int 1"));
  // Every match ended with one result line, and the tables added up what those lines gave.
  EXPECT_EQ(run.Count("result "), 3);
  int points = 0;
  for (const std::string& line : run.lines) {
    for (size_t at = line.find(" points="); at != std::string::npos;
         at = line.find(" points=", at + 1))
      points += std::atoi(line.c_str() + at + 8);
  }
  int totals = 0;
  for (const char* colour : {"Red", "Blue", "Green", "Yellow"}) {
    int last = 0;
    const std::string key = std::string("pref ") + colour + "PlayerCount int ";
    for (const std::string& line : run.lines) {
      if (const size_t at = line.find(key); at != std::string::npos)
        last = std::atoi(line.c_str() + at + key.size());
    }
    totals += last;
  }
  EXPECT_EQ(totals, points);
}

TEST_F(TournamentDriverTest, ABigTournamentPlaysFiveGamesInThePickedOrder) {
  // One player (on autopilot): three bots, four colours. A built game plays to its end; a
  // stand-in waits for its continue button.
  struct Pick {
    const char* button;
    MiniGame game;
  };
  const Pick picks[] = {{"PickSeaBattle", MiniGame::kSeaBattle},
                        {"PickGhost", MiniGame::kGhost},
                        {"PickTanks", MiniGame::kTankBattle},
                        {"PickNinja", MiniGame::kNinja},
                        {"PickBank", MiniGame::kBank}};
  std::string script =
      "0.5 click TournamentButton\n"
      "0.7 click Player1\n"
      "0.9 click TournamentBigButton\n";
  double at = 1.1;
  for (const Pick& pick : picks) {
    script += std::to_string(at) + " click " + pick.button + "\n";
    at += 0.1;
  }
  for (const Pick& pick : picks) {
    if (!PartyMiniGames::Info(pick.game).built)
      script += "2 await ContinueTournament\n";
  }
  script += "2 await MainMenuButton\n2 quit\n";
  fs::remove_all(dataDir);
  const DriverRun run = RunDriver(
      {"--scene", "menu", "--autopilot", "--seconds", "1500", "--data-dir", dataDir}, script);
  ASSERT_EQ(run.exitCode, 0) << run.lines.back();
  const std::vector<std::string> scenes = run.Scenes();
  ASSERT_EQ(scenes.size(), 12u) << ::testing::PrintToString(scenes);
  EXPECT_EQ(scenes[1], "SeaBattle");
  EXPECT_EQ(scenes[3], "Ghost");
  EXPECT_EQ(scenes[5].rfind("TankMap", 0), 0u) << scenes[5];
  EXPECT_EQ(scenes[7], "Ninja");
  EXPECT_EQ(scenes[9], "BankGame");
  for (int table : {2, 4, 6, 8, 10})
    EXPECT_EQ(scenes[table], "TournamentScene");
  EXPECT_EQ(scenes[11], "menu");
  // Every built game ended with one result line.
  for (const Pick& pick : picks) {
    const MiniGameInfo& info = PartyMiniGames::Info(pick.game);
    int results = 0;
    for (const std::string& scene : info.scenes)
      results += run.Count("result " + scene + " ");
    EXPECT_EQ(results, info.built ? 1 : 0) << info.english;
  }
}

TEST_F(TournamentDriverTest, ATeamTournamentGoesThroughTheTeamTable) {
  // Four players on autopilot: the three flag maps are real matches, each ending at its first
  // capture (or as a draw after four minutes), each followed by the team table.
  const std::string setUp =
      "0.5 click TournamentButton\n"
      "0.7 click Player4\n"
      "0.9 click TournamentVSButton\n"
      "1.1 click PickFlag3\n"
      "1.2 click PickFlag2\n"
      "1.3 click PickFlag1\n";
  fs::remove_all(dataDir);
  const DriverRun run = RunDriver(
      {"--scene", "menu", "--autopilot", "--seconds", "800", "--data-dir", dataDir}, setUp);
  ASSERT_EQ(run.exitCode, 0) << run.lines.back();
  std::vector<std::string> scenes = run.Scenes();
  ASSERT_GE(scenes.size(), 7u) << ::testing::PrintToString(scenes);
  scenes.resize(7);
  EXPECT_EQ(scenes,
            (std::vector<std::string>{"menu", "TankFlag3", "TournamentSceneVS", "TankFlag2",
                                      "TournamentSceneVS", "TankFlag1", "TournamentSceneVS"}));
  EXPECT_EQ(run.Count("result TankFlag"), 3);
  // The team table moves on 4.7 s after it opens.
  EXPECT_NEAR(run.TimeOf("scene TankFlag2") - run.TimeOf("scene TournamentSceneVS"), 4.7, 0.05);
}

}  // namespace
}  // namespace sg
