#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "support/driver_run.h"

namespace sg {
namespace {

using testing::DriverRun;
using testing::RunDriver;
using testing::TempDataDir;
namespace fs = std::filesystem;

constexpr std::array<const char*, 4> kColours = {"Red", "Blue", "Green", "Yellow"};

// The value of an integer key in the store dump at the end of a run, or -1.
int FirstIntPref(const DriverRun& run, const std::string& key) {
  const std::string prefix = "pref " + key + " int ";
  for (const std::string& e : run.Events()) {
    if (e.rfind(prefix, 0) == 0)
      return std::stoi(e.substr(prefix.size()));
  }
  return -1;
}

// Times at which the table opened, in order.
std::vector<double> TableTimes(const DriverRun& run) {
  std::vector<double> times;
  for (const std::string& line : run.lines) {
    if (line.find(" scene TournamentScene ") != std::string::npos)
      times.push_back(std::stod(line.substr(0, line.find(' '))));
  }
  return times;
}

// A big tournament of five car races, every car driven by the bots' logic: each table adds
// exactly what the race before it wrote, and the totals run on from table to table.
TEST(CarRaceTournamentDriverTest, FiveRacesAddUpOnTheTablesToTheFinalTotals) {
  const std::string dataDir = TempDataDir("car-race-tournament");
  const std::string script =
      "0.5 click TournamentButton\n"
      "0.7 click Player1\n"
      "0.9 click TournamentBigButton\n"
      "1.1 click PickCarRace\n"
      "1.2 click PickCarRace\n"
      "1.3 click PickCarRace\n"
      "1.4 click PickCarRace\n"
      "1.5 click PickCarRace\n";
  auto run = [&](double seconds) {
    fs::remove_all(dataDir);
    return RunDriver({"--autopilot", "--scene", "menu", "--seconds", std::to_string(seconds),
                      "--data-dir", dataDir},
                     script);
  };

  const DriverRun whole = run(900);
  ASSERT_EQ(whole.exitCode, 0) << whole.lines.back();
  const std::vector<std::string> scenes = whole.Scenes();
  ASSERT_EQ(scenes.size(), 11u);
  for (int race = 0; race < 5; ++race) {
    EXPECT_EQ(scenes[1 + 2 * race].rfind("RaceMap", 0), 0u) << scenes[1 + 2 * race];
    EXPECT_EQ(scenes[2 + 2 * race], "TournamentScene");
  }
  const std::vector<double> tables = TableTimes(whole);
  ASSERT_EQ(tables.size(), 5u);

  // Stopped one second into each table (after red's reveal, before the step), the store holds
  // the race's points and the totals of the tables before.
  std::array<int, 4> totals{};
  for (int table = 0; table < 5; ++table) {
    SCOPED_TRACE("table " + std::to_string(table + 1));
    const DriverRun atTable = run(tables[table] + 1);
    ASSERT_EQ(atTable.exitCode, 0);
    std::vector<int> points;
    for (int slot = 0; slot < 4; ++slot) {
      const std::string colour = kColours[slot];
      const int stored = std::max(FirstIntPref(atTable, colour + "PlayerCount"), 0);
      EXPECT_EQ(stored, totals[slot]) << colour;
      points.push_back(FirstIntPref(atTable, colour + "NewCount"));
      totals[slot] += points.back();
    }
    // Four cars finish: 3, 2, 1 and 0 points in some order.
    std::sort(points.begin(), points.end());
    EXPECT_EQ(points, (std::vector<int>{0, 1, 2, 3}));
  }
  for (int slot = 0; slot < 4; ++slot) {
    const std::string colour = kColours[slot];
    EXPECT_EQ(FirstIntPref(whole, colour + "PlayerCount"), totals[slot]) << colour;
    EXPECT_EQ(FirstIntPref(whole, colour + "NewCount"), 0) << colour;
  }
  EXPECT_EQ(FirstIntPref(whole, "TournamentLevelCount"), 4);
  fs::remove_all(dataDir);
}

}  // namespace
}  // namespace sg
