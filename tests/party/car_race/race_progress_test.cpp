#include "party/minigames/car_race/race_progress.h"

#include <gtest/gtest.h>

namespace sg {
namespace {

// Laps decide first, then checkpoints in the lap, then the distance still to go.
TEST(RaceProgressTest, LapsThenCheckpointsThenDistanceDecideWhoIsAhead) {
  struct Case {
    RaceProgress a, b;
    bool aAhead;
  };
  const Case cases[] = {
      {{2, 0, 50}, {1, 3, 1}, true},  // a lap more beats any checkpoint count
      {{1, 2, 40}, {1, 1, 1}, true},  // a checkpoint more beats being close to the next
      {{1, 2, 3}, {1, 2, 9}, true},   // same checkpoint: nearer the next one
      {{1, 2, 9}, {1, 2, 3}, false},  //
      {{1, 2, 5}, {1, 2, 5}, false},  // level: neither is ahead
      {{0, 0, 10}, {0, 1, 30}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a.AheadOf(c.b), c.aAhead)
        << c.a.laps << "/" << c.a.checkpoints << "/" << c.a.toNext << " vs " << c.b.laps << "/"
        << c.b.checkpoints << "/" << c.b.toNext;
  }
}

}  // namespace
}  // namespace sg
