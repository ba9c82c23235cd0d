/*
 * Draws numbers from the static generator and checks that a seed fixes the sequence and that
 * integers, floats and points in the unit sphere keep their bounds. The calls share one state, so
 * a sequence repeats only when InitState comes right before it.
 */
#include "platform/random/random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "support/engine_fixture.h"

namespace sg {
namespace {

class RandomTest : public testing::EngineFixture {};

TEST_F(RandomTest, TheSameSeedGivesTheSameSequence) {
  auto draw = [] {
    std::vector<int> v;
    for (int i = 0; i < 50; ++i)
      v.push_back(Random::Range(0, 1000));
    return v;
  };
  Random::InitState(42);
  const std::vector<int> first = draw();
  Random::InitState(42);
  EXPECT_EQ(draw(), first);
  Random::InitState(43);
  EXPECT_NE(draw(), first);
}

TEST_F(RandomTest, RangesKeepTheirBounds) {
  std::set<int> ints;
  // With five possible values, 2000 draws make it practically certain that each one turns up in
  // the set.
  for (int i = 0; i < 2000; ++i) {
    const int v = Random::Range(-2, 3);  // max exclusive
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    ints.insert(v);
    const float f = Random::Range(5.0f, 2.0f);  // reversed bounds give a value between them
    ASSERT_GE(f, 2.0f);
    ASSERT_LE(f, 5.0f);
    ASSERT_LE(Random::insideUnitSphere().SqrLength(), 1.0f);
  }
  EXPECT_EQ(ints, (std::set<int>{-2, -1, 0, 1, 2}));
  // An empty or reversed integer range gives its first argument, so (7, 3) yields 7 and not a
  // value in between, unlike the float version.
  EXPECT_EQ(Random::Range(7, 7), 7);
  EXPECT_EQ(Random::Range(7, 3), 7);
  EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
}

}  // namespace
}  // namespace sg
