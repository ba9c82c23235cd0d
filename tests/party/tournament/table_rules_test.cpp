/*
 * Runs two rules of the tournament table over lists of cases: what follows match n of a series,
 * and which candidates lead. Both work on plain values, so no engine or stored state is needed.
 */
#include "party/framework/tournament/table_rules.h"

#include <gtest/gtest.h>

namespace sg {
namespace {

TEST(TableRulesTest, StepAfterEachMatchOfThreeAndFiveGameSeries) {
  struct Case {
    int n;
    bool big;
    bool final;
    int storeCount, nextGame;
  };
  const Case cases[] = {
      {1, false, false, 1, 2},
      {2, false, false, 2, 3},
      {3, false, true, 0, 0},
      // Counts past a three-game series can only come from a stale key: still the end.
      {4, false, true, 0, 0},
      {5, false, true, 0, 0},
      {1, true, false, 1, 2},
      {2, true, false, 2, 3},
      {3, true, false, 3, 4},
      {4, true, false, 4, 5},
      {5, true, true, 0, 0},
  };
  for (const Case& c : cases) {
    const TournamentStep step = TableRules::StepAfterMatch(c.n, c.big);
    EXPECT_EQ(step.final, c.final) << c.n << " big " << c.big;
    // The other two fields count only while the series goes on; the zeros in the final rows are
    // never compared.
    if (!c.final) {
      EXPECT_EQ(step.storeCount, c.storeCount) << c.n << " big " << c.big;
      EXPECT_EQ(step.nextGame, c.nextGame) << c.n << " big " << c.big;
    }
  }
}

// Only candidates compete: with totals {4, 1, 9, 9} and candidates 0 to 2, slot 3 shares the top
// total but only slot 2 leads. No candidates give no leaders.
TEST(TableRulesTest, LeadersAreEveryCandidateOnTheHighestTotal) {
  struct Case {
    std::array<int, 4> totals;
    std::vector<int> candidates, leaders;
  };
  const Case cases[] = {
      {{5, 3, 2, 1}, {0, 1, 2, 3}, {0}},
      {{3, 7, 7, 1}, {0, 1, 2, 3}, {1, 2}},
      {{0, 0, 0, 0}, {0, 1, 2, 3}, {0, 1, 2, 3}},
      {{0, 0, 0, 0}, {0, 1}, {0, 1}},
      {{4, 1, 9, 9}, {0, 1, 2}, {2}},
      {{1, 1, 1, 1}, {}, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TableRules::Leaders(c.totals, c.candidates), c.leaders);
}

}  // namespace
}  // namespace sg
