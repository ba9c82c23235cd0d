#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/driver_run.h"

namespace sg {
namespace {

using testing::DriverRun;
using testing::DriverTestBase;

class CarRaceStallTest : public DriverTestBase {
 protected:
  int IntPref(const DriverRun& run, const std::string& key) const {
    const std::string prefix = "pref " + key + " int ";
    for (const std::string& e : run.Events()) {
      if (e.rfind(prefix, 0) == 0)
        return std::stoi(e.substr(prefix.size()));
    }
    return -1;
  }
  // Times of the adverts asked for during the race (one per finish in a tournament).
  static std::vector<double> AdvertTimes(const DriverRun& run, double from, double to) {
    std::vector<double> times;
    for (const std::string& line : run.lines) {
      const double t = std::stod(line.substr(0, line.find(' ')));
      if (line.find(" host show_Inter_Ad") != std::string::npos && t > from && t < to)
        times.push_back(t);
    }
    return times;
  }
};

// Humans who never touch the controls, with bots, in a big tournament of car races. Laps: the
// bots finish, the idle red car is placed last 30 s after the last of them, and the table opens
// with 3, 2, 1 for the bots and nothing for red. Elimination: the idle cars go out as the laps'
// last ones (the bots' completions count), so the race ends without waiting for them.
TEST_F(CarRaceStallTest, IdleCarsInATournamentRaceArePlacedLastAndTheRaceEnds) {
  struct Case {
    const char* mode;
    int gameMode;
    const char* players;  // the buttons that choose them
  };
  for (const Case c :
       {Case{"laps", 0, "Player1"}, Case{"elimination", 1, "Player2\n0.8 click NeedBotYes"}}) {
    SCOPED_TRACE(c.mode);
    const std::string script = std::string("0.5 click TournamentButton\n") + "0.7 click " +
                               c.players +
                               "\n"
                               "0.9 click TournamentBigButton\n"
                               "1.0 pref set GameMode int " +
                               std::to_string(c.gameMode) +
                               "\n"
                               "1.1 click PickCarRace\n"
                               "1.2 click PickCarRace\n"
                               "1.3 click PickCarRace\n"
                               "1.4 click PickCarRace\n"
                               "1.5 click PickCarRace\n";
    const DriverRun run = Run({"--scene", "menu", "--seconds", "160"}, script, true);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::vector<std::string> scenes = run.Scenes();
    ASSERT_GE(scenes.size(), 3u);
    ASSERT_EQ(scenes[1].rfind("RaceMap", 0), 0u);
    ASSERT_EQ(scenes[2], "TournamentScene");
    const double raceStart = run.TimeOf("scene " + scenes[1]);
    const double table = run.TimeOf("scene TournamentScene");
    EXPECT_EQ(IntPref(run, "RedPlayerCount"), 0);
    if (c.gameMode == 0) {
      const std::vector<double> finishes = AdvertTimes(run, raceStart, table);
      ASSERT_GE(finishes.size(), 3u);
      // The last bot's finish, 30 s for red, then 3 s of result before the table.
      EXPECT_NEAR(table, finishes[2] + 30 + 3, 0.1);
      for (const char* bot : {"Blue", "Green", "Yellow"})
        EXPECT_GT(IntPref(run, std::string(bot) + "PlayerCount"), 0) << bot;
    } else {
      EXPECT_EQ(IntPref(run, "BluePlayerCount"), 0);
      EXPECT_LT(table - raceStart, 120);
    }
  }
}

}  // namespace
}  // namespace sg
