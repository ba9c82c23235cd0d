/*
 * Checks the bomb groups' order and fuses on a bare BombCycle, without a scene, and then the
 * arena's tile patterns as plain data. The cycle tests draw their shuffles from a generator that
 * the fixture seeds, so a failure repeats. The pattern test needs no random numbers and stands
 * outside the fixture.
 */
#include "party/minigames/bomber/bomb_cycle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "party/minigames/bomber/arena/bomber_arena.h"
#include "platform/random/random.h"

namespace sg {
namespace {

// Random is shared by the whole program, so TearDown unbinds the generator before this fixture,
// which owns it, is destroyed.
class BombCycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Random::Bind(&generator);
    Random::InitState(11);
  }
  void TearDown() override { Random::Bind(nullptr); }
  RandomGenerator generator;
};

TEST_F(BombCycleTest, TheFirstGroupIsHazard0ThenTheShuffledListRepeats) {
  BombCycle cycle(6, 4, 3.0f);
  const std::vector<int> order = cycle.someList();
  std::vector<int> sorted = order;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5})) << "a permutation of the templates";

  EXPECT_EQ(cycle.Next().group, 4) << "hazard0 opens";
  // The opener is an extra: group 4 also keeps its place in the shuffled list. That makes 1 + 3 *
  // 6 = 19 calls in all.
  for (int round = 0; round < 3; ++round) {
    for (size_t i = 0; i < order.size(); ++i)
      EXPECT_EQ(cycle.Next().group, order[i]) << "round " << round << " entry " << i;
  }
  EXPECT_EQ(cycle.HazartCount(), 1) << "wrapped back to the list's first entry";
}

TEST_F(BombCycleTest, EveryFuseIsAStepShorterWithNoLowerBound) {
  BombCycle cycle(3, 0, 1.0f);
  float previous = 0;
  for (int i = 0; i < 12; ++i) {
    const BombCycle::Spawn spawn = cycle.Next();
    // The step comes off before the first fuse too, hence i + 1. At 0.15 s a step the twelfth fuse
    // is 1 - 12 * 0.15 = -0.8.
    const float expected = 1.0f - BombCycle::kShrink * float(i + 1);
    EXPECT_NEAR(spawn.fuse, expected, 1e-4f) << "group " << i;
    EXPECT_NEAR(cycle.spawnWait(), expected, 1e-4f) << "the base shrinks with the fuse";
    if (i > 0) {
      EXPECT_NEAR(previous - spawn.fuse, BombCycle::kShrink, 1e-4f);
    }
    previous = spawn.fuse;
  }
  EXPECT_LT(previous, -0.5f) << "fuses go negative: markers go off at once";
}

TEST_F(BombCycleTest, TheShuffleDrawsEveryOrderOfThree) {
  std::set<std::vector<int>> seen;
  // Three entries have 3! = 6 orders, so 200 shuffles leave practically no chance of missing one.
  for (int i = 0; i < 200; ++i)
    seen.insert(BombCycle::Shuffled(3));
  EXPECT_EQ(seen.size(), 6u) << "each index swaps with one drawn from itself to the end";
}

// The arena's templates are what make it fair and make a match end.
TEST(BomberArenaTest, PatternsSpareTheStartsFirstCoverEveryTileAndTreatStartsAlike) {
  using namespace bomber_arena;
  // Kept as a reference because the opening pattern is recognised below by its address, which a
  // copied list would also have to supply.
  const auto& patterns = Patterns();
  ASSERT_GE(patterns.size(), 6u);
  std::set<std::array<int, 2>> covered;
  for (const GroupPattern& p : patterns) {
    covered.insert(p.cells.begin(), p.cells.end());
    EXPECT_LT(int(p.cells.size()), kCells * kCells) << p.name << " leaves somewhere to stand";
    int startsHit = 0;
    for (int slot = 0; slot < 4; ++slot) {
      const auto cell = CellOf(StartPosition(slot));
      startsHit += std::count(p.cells.begin(), p.cells.end(), cell) > 0 ? 1 : 0;
    }
    EXPECT_TRUE(startsHit == 0 || startsHit == 4) << p.name << " hits every start or none";
    if (&p == &patterns.front()) {
      EXPECT_EQ(startsHit, 0) << "the opening group spares every start";
    }
  }
  EXPECT_EQ(int(covered.size()), kCells * kCells) << "nobody can stand still forever";
}

}  // namespace
}  // namespace sg
