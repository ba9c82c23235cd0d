#include <gtest/gtest.h>

#include <cmath>

#include "chiji_fixture.h"
#include "common/color_utility.h"
#include "games/stairs_shooter/cj_character_movement.h"
#include "games/stairs_shooter/exp_level_manager.h"
#include "games/stairs_shooter/game_engine.h"
#include "games/stairs_shooter/stairs.h"
#include "games/stairs_shooter/stairs_manager.h"
#include "games/stairs_shooter/stairs_spawner.h"
#include "platform/physics2d/polygon_collider2d.h"
#include "platform/random/random.h"

namespace sg {
namespace {

using stairs::Stairs;
using stairs::StairsManager;

class StaircaseTest : public testing::ChijiFixture {
 protected:
  StairsManager& staircase() { return *StairsManager::instance; }
  Stairs& stair(int i) { return *staircase().spawnedStairs[size_t(i)]; }
};

TEST_F(StaircaseTest, ThirtyFlightsAlternateSidesAndEachStartsWhereTheOneBelowEnds) {
  OpenChiji();
  ASSERT_EQ(staircase().stairCount(), 30);
  for (int i = 0; i < 30; ++i) {
    SCOPED_TRACE(i);
    const Vec3 at = stair(i).transform().position();
    const float scaleX = stair(i).transform().localScale().x;
    if (i % 2 == 0) {
      EXPECT_FLOAT_EQ(at.x, 0.5f);
      EXPECT_GT(scaleX, 0);
    } else {
      EXPECT_FLOAT_EQ(at.x, -0.5f);
      EXPECT_LT(scaleX, 0);
    }
    const float expectedY = i == 0 ? -3.1f : stair(i - 1).topPosition().y;
    EXPECT_NEAR(at.y, expectedY, 1e-4f);
    EXPECT_TRUE(stair(i).isActive);
  }
  // Only the first two flights are solid at the start.
  EXPECT_TRUE(stair(0).collider->enabled());
  EXPECT_TRUE(stair(1).collider->enabled());
  EXPECT_FALSE(stair(2).collider->enabled());
}

TEST_F(StaircaseTest, TheClimberStandsOnTheLastStepOfTheFirstFlightFacingTheNext) {
  OpenChiji();
  const Stairs& first = stair(0);
  const Vec3 last = first.StepPosition(first.steps.size() - 1);
  EXPECT_NEAR(Vec3::Distance(player().transform().position(), last), 0, 1e-4f);
  EXPECT_EQ(player().movement->currentStair, 1);
  // The next flight runs back toward the left: the climber, right of the middle, faces left.
  EXPECT_TRUE(player().isRightOriented());
  EXPECT_FALSE(player().facingRight());
  EXPECT_EQ(stairs::ExpLevelManager::Caption(1), "第 1 关");
}

// Every flight is placed 17 % darker than the one below; every climb makes every flight's
// target 17 % brighter than it is, without limit.
TEST_F(StaircaseTest, FlightsDarkenUpwardAndEveryClimbBrightensThem) {
  OpenChiji();
  for (int i = 1; i < 30; ++i) {
    const Color below = ColorUtility::ChangeColorLuminosity(stair(i - 1).color(), 17, false);
    EXPECT_NEAR(stair(i).color().r, below.r, 1e-5f) << i;
    EXPECT_NEAR(stair(i).color().b, below.b, 1e-5f) << i;
  }
  const Color before = stair(5).color();
  staircase().IncreaseStairsColorsByTick();
  EXPECT_NEAR(stair(5).targetColor.g, before.g * 1.17f, 1e-5f);
  // The colour eases toward its target, by the frame time each frame.
  Frame();
  EXPECT_GT(stair(5).color().g, before.g);
  EXPECT_LT(stair(5).color().g, before.g * 1.17f);
}

TEST_F(StaircaseTest, LuminosityChangesEachChannelByItsOwnShareAndKeepsAlpha) {
  struct Case {
    Color in;
    float percentage;
    bool increase;
    Color out;
  } cases[] = {
      {{0.5f, 0.2f, 1.0f, 0.4f}, 10, true, {0.55f, 0.22f, 1.1f, 0.4f}},  // no clamping
      {{0.5f, 0.2f, 1.0f, 0.4f}, 50, false, {0.25f, 0.1f, 0.5f, 0.4f}},
      {{0, 0, 0, 1}, 17, true, {0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    const Color out = ColorUtility::ChangeColorLuminosity(c.in, c.percentage, c.increase);
    EXPECT_NEAR(out.r, c.out.r, 1e-6f);
    EXPECT_NEAR(out.g, c.out.g, 1e-6f);
    EXPECT_NEAR(out.b, c.out.b, 1e-6f);
    EXPECT_EQ(out.a, c.out.a);
  }
}

// The same seed builds the same staircase: the templates drawn and the level colour.
TEST_F(StaircaseTest, TheSameSeedBuildsTheSameStaircase) {
  auto layout = [&] {
    std::vector<std::string> names;
    for (const auto& s : staircase().spawnedStairs)
      names.push_back(s->gameObject().name());
    names.push_back(std::to_string(staircase().baseColor.r));
    return names;
  };
  Random::InitState(11);
  OpenChiji();
  const auto first = layout();
  Random::InitState(11);
  OpenChiji();
  EXPECT_EQ(layout(), first);
}

// A long boss fight climbs far: the staircase grows before a figure reads past its top.
TEST_F(StaircaseTest, TheStaircaseGrowsAsTheClimbNearsItsTop) {
  OpenChiji();
  const int count = staircase().stairCount();
  ASSERT_NE(staircase().StairAt(count - 3), nullptr);
  EXPECT_GE(staircase().stairCount(), count - 3 + staircase().stairsAhead + 1);
  // The new flights carry on the zigzag from where the last one ended.
  const int n = staircase().stairCount();
  EXPECT_NEAR(stair(count).transform().position().y, stair(count - 1).topPosition().y, 1e-4f);
  EXPECT_NE(stair(n - 1).transform().position().x, stair(n - 2).transform().position().x);
  // Climbing onto every flight in turn never runs out.
  stairs::CJCharacterMovement& climber = *player().movement;
  for (int i = 0; i < 40; ++i) {
    ASSERT_NE(staircase().StairAt(climber.currentStair), nullptr) << climber.currentStair;
    ++climber.currentStair;
  }
}

}  // namespace
}  // namespace sg
