// The tournament points of a stickman race, from what the race recorded.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "party/minigames/stickman_run/run_standings.h"

namespace sg {
namespace {

const std::string R = "PlayerRed", B = "PlayerBlue", G = "PlayerGreen", Y = "PlayerYellow";

// Each row: the finishers in order, the dead in order (with the frame of each death), the first
// runner left; the points red, blue, green, yellow, the winner (-1: draw banner).
TEST(RunStandingsTest, PointsByFinishingAndDeathOrder) {
  struct Case {
    const char* what;
    RunRecord record;
    std::array<int, 4> points;
    int winner;
  } cases[] = {
      {"red and blue finish, green then yellow die",
       {{R, B}, {G, Y}, {10, 20}, ""},
       {3, 2, 0, 1},
       0},
      {"three die, the survivor wins", {{}, {R, G, B}, {1, 2, 3}, Y}, {0, 2, 1, 3}, 3},
      {"all four finish", {{Y, G, B, R}, {}, {}, ""}, {0, 1, 2, 3}, 3},
      {"a finisher beats the survivor", {{B}, {R, G}, {1, 2}, Y}, {0, 3, 1, 0}, 1},
      {"two humans: the finisher 3, the dead 0", {{B}, {R}, {5}, ""}, {0, 3, 0, 0}, 1},
      {"two die together: they share the better points",
       {{}, {R, B, G}, {4, 9, 9}, Y},
       {0, 2, 2, 3},
       3},
      {"the last two die together: nobody wins",
       {{}, {R, B, G, Y}, {1, 2, 7, 7}, ""},
       {0, 1, 3, 3},
       -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const MatchResult result = RunStandings::Tournament(c.record);
    EXPECT_EQ(result.points, c.points);
    EXPECT_EQ(result.tie, c.winner < 0);
    for (int slot = 0; slot < 4; ++slot)
      EXPECT_EQ(result.winners[size_t(slot)], slot == c.winner) << slot;
  }
}

}  // namespace
}  // namespace sg
