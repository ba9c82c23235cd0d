// The bonus box and its three bonuses, and the plane that drops the boxes.
#include <gtest/gtest.h>

#include "party/minigames/tanks/plane_script.h"
#include "party/minigames/tanks/scenes/tank_prefabs.h"
#include "party/minigames/tanks/tank_game_controller.h"
#include "party/tanks/tank_fixture.h"
#include "platform/core/game_object.h"

namespace sg::testing {
namespace {

class TankBonusTest : public TankFixture {
 protected:
  void SetUp() override {
    StartMatch();
    RunToStart();
    // The loop spreads the tanks along the top, 4 units apart from x = -6; red is then moved alone
    // to the bottom, so a box dropped on it touches no other tank.
    for (int slot = 0; slot < 4; ++slot)
      Freeze(*Core(slot), {-6.0f + 4.0f * float(slot), 4.6f}, 90);
    red = Human(0);
    Freeze(*red, {0, -4.6f}, 0);
    Frame();
  }
  GameObject* DropBoxOnRed() {
    GameObject* box =
        tank_scene::BoxPrefab().Instantiate(red->transform().position(), Quat::Identity());
    // Three frames let the contact be handled and the box be removed.
    Frames(3);
    return box;
  }

  TankScript* red = nullptr;
};

// Which bonus comes is random, so the test checks the range 1 to 3 and not a value.
TEST_F(TankBonusTest, ABoxStartsABonusAndIsGone) {
  DropBoxOnRed();
  EXPECT_TRUE(red->IsBonus);
  EXPECT_GE(red->RandomBonus, 1);
  EXPECT_LE(red->RandomBonus, 3);
  EXPECT_EQ(Count("Box(Clone)"), 0);
  EXPECT_GE(Count("StarEffect(Clone)"), 1);
}

TEST_F(TankBonusTest, ABoxTouchedWhileTheLaserRunsIsLostAndTheLaserStays) {
  red->StartBonus(TankCore::kLaser);
  RunSeconds(1);
  DropBoxOnRed();
  EXPECT_EQ(red->RandomBonus, TankCore::kLaser);
  // One second plus the three frames of DropBoxOnRed at 60 a second is 1.05 s; a restarted timer
  // would read about 0.05.
  EXPECT_NEAR(red->BonusTimer, 1.05f, 0.05f) << "not restarted";
  EXPECT_EQ(Count("Box(Clone)"), 0);
}

TEST_F(TankBonusTest, TheLaserFiresTwoBoltsWithoutAShellForTenSeconds) {
  red->StartBonus(TankCore::kLaser);
  EXPECT_FALSE(red->TankHead[0]->activeSelf());
  EXPECT_TRUE(red->TankHead[1]->activeSelf());
  Press(*red);
  Frame();
  Release(*red);
  Frame();
  EXPECT_EQ(Projectiles("PlayerRed").size(), 2u);
  EXPECT_EQ(red->BulletCount, 5);
  // Two frames have passed since the bonus began, so ten more seconds carry it just over its end.
  RunSeconds(TankCore::kBonusSeconds);
  EXPECT_EQ(red->RandomBonus, TankCore::kNoBonus);
  EXPECT_TRUE(red->TankHead[0]->activeSelf());
  EXPECT_FALSE(red->TankHead[1]->activeSelf());
}

TEST_F(TankBonusTest, TheShrinkReachesItsSizeInTenSecondsAndEndsOnlyOnceTheTankIsBack) {
  red->StartBonus(TankCore::kShrink);
  RunSeconds(TankCore::kBonusSeconds);
  EXPECT_LT(red->transform().localScale().x, 0.65f);
  EXPECT_GT(red->transform().localScale().x, 0.59f);
  RunSeconds(0.5);
  EXPECT_FALSE(red->IsBonus);
  // Two states end apart: IsBonus drops just after ten seconds, while RandomBonus keeps kShrink
  // until the tank is back at StartScale, which the next 20 s allow for.
  EXPECT_EQ(red->RandomBonus, TankCore::kShrink) << "still growing back";
  RunSeconds(20);
  EXPECT_EQ(red->RandomBonus, TankCore::kNoBonus);
  EXPECT_EQ(red->transform().localScale(), red->StartScale);
}

class TankPlaneTest : public TankFixture {};

TEST_F(TankPlaneTest, TheFirstPlaneComesFourToSevenSecondsInThenEveryThirteenToEighteen) {
  StartMatch();
  RunToStart();
  std::vector<double> arrivals;
  int planesBefore = 0;
  for (int frame = 0; frame < 60 * 45; ++frame) {
    Frame();
    const int planes = Count("Plane(Clone)");
    // An arrival is a frame in which the count of planes rises; 1.2 s is taken off so that times
    // count from the start of play. The latest second plane is due at 7 + 18 = 25 s, well inside
    // the 45 s run.
    if (planes > planesBefore)
      arrivals.push_back(engine().time().time - 1.2);
    planesBefore = planes;
  }
  ASSERT_GE(arrivals.size(), 2u);
  EXPECT_GE(arrivals[0], 4.0 - 0.05);
  EXPECT_LE(arrivals[0], 7.0 + 0.05);
  EXPECT_GE(arrivals[1] - arrivals[0], 13.0 - 0.05);
  EXPECT_LE(arrivals[1] - arrivals[0], 18.0 + 0.05);
}

TEST_F(TankPlaneTest, APlaneDropsABoxInEachDropZoneOnItsLaneAndLeavesAtTheFinish) {
  StartMatch();
  RunToStart();
  auto& game = *GameObject::Find("Main Camera")->GetComponent<TankGameController>();
  game.RandomTimer = 1e9f;  // no plane of its own
  const GameObject& start = *game.PlaneStartPos[0];
  game.Plane.Instantiate(start.transform().position(), start.transform().rotation());
  // Eight seconds cover the whole crossing, so the boxes are counted after the plane has gone and
  // can drop no more.
  RunSeconds(8);
  EXPECT_EQ(Count("Plane(Clone)"), 0) << "gone at the far side";
  // TankMap1's lower lane crosses two drop zones.
  EXPECT_EQ(Count("Box(Clone)"), 2);
}

}  // namespace
}  // namespace sg::testing
