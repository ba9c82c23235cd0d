#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <string>

#include "platform/random/random.h"
#include "platform/time/time.h"
#include "tests/games/crowd/crowd_match.h"

namespace sg {
namespace {

using testing::CrowdMatchTest;

// Twenty whole matches on the autopilot (the player's leader on the bots' judgement too): no
// group and no colour wins far more than its share. Wins go to the biggest group at the end (a
// tie goes to the group the final table puts first).
TEST_F(CrowdMatchTest, NoGroupOrColourWinsFarMoreThanItsShareOverTwentySeeds) {
  engine().autopilot = true;
  std::map<int, int> bySlot;
  std::map<std::string, int> byColour;
  constexpr int kSeeds = 20;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    Random::InitState(uint64_t(seed));
    Open();
    const float start = Time::time();
    while (!CrowdManager::matchEnded && Time::time() - start < 80)
      RunSeconds(1);
    ASSERT_TRUE(CrowdManager::matchEnded) << "seed " << seed;
    const GroupRef winner = Manager().getFinalRakings().front();
    ++bySlot[winner->groupId];
    ++byColour[winner->leaderMaterial ? winner->leaderMaterial->name() : "?"];
  }
  std::string summary;
  for (const auto& [slot, wins] : bySlot)
    summary += " slot" + std::to_string(slot) + "=" + std::to_string(wins);
  for (const auto& [colour, wins] : byColour)
    summary += " " + colour + "=" + std::to_string(wins);
  std::cout << "[ crowd wins ]" << summary << "\n";
  // Ten groups: a fair share is 2 of 20; more than 8 is far more than that.
  for (const auto& [slot, wins] : bySlot)
    EXPECT_LE(wins, 8) << "slot " << slot << ":" << summary;
  for (const auto& [colour, wins] : byColour)
    EXPECT_LE(wins, 8) << colour << ":" << summary;
}

}  // namespace
}  // namespace sg
