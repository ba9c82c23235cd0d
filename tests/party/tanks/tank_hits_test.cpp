// Projectiles against tanks: immunity to one's own shells, a kill, two shells in one step,
// shields, crates.
#include <gtest/gtest.h>

#include "party/minigames/tanks/tank_tags.h"
#include "party/tanks/tank_fixture.h"
#include "platform/core/game_object.h"

namespace sg::testing {
namespace {

// Parks all four tanks in a row at y = 4.6, then moves red alone down to (0, -4.6). Shells fired
// along that lower line can therefore meet red and no other tank.
class TankHitsTest : public TankFixture {
 protected:
  void SetUp() override {
    StartMatch();
    RunToStart();
    // The slots get x = -6, -2, 2 and 6; red's place is replaced a few lines below.
    for (int slot = 0; slot < 4; ++slot)
      Freeze(*Core(slot), {-6.0f + 4.0f * float(slot), 4.6f}, 90);
    red = Core(0);
    blue = Core(1);
    Freeze(*red, {0, -4.6f}, 90);
    Frame();
  }

  TankCore* red = nullptr;
  TankCore* blue = nullptr;
};

TEST_F(TankHitsTest, AShellNeverHitsItsOwnTankNorTheTanksOtherShells) {
  // Two of red's shells fly at each other straight through red.
  FireShellAt(*red, {-3, -4.6f}, 0);
  // Angle 0 flies towards +x and 180 towards -x, so both paths cross red at x = 0.
  FireShellAt(*red, {3, -4.6f}, 180);
  RunSeconds(0.5);
  EXPECT_NE(Tank(0), nullptr);
  EXPECT_EQ(Projectiles("PlayerRed").size(), 2u) << "both flew on";
  EXPECT_TRUE(match().Names.empty());
}

TEST_F(TankHitsTest, AnEnemyShellDestroysTheTankAndLeavesOneWreck) {
  // Taken before the shot, because `red` must not be used once its tank is destroyed.
  const auto icons = red->Bullet;  // in red's corner, which stays
  FireShellAt(*blue, {-3, -4.6f}, 0);
  RunSeconds(0.6);
  EXPECT_EQ(Tank(0), nullptr);
  for (const Ref<GameObject>& icon : icons)
    EXPECT_FALSE(icon->activeSelf()) << "the corner shows the tank is out";
  EXPECT_EQ(Count("TankBody(Clone)"), 1);
  EXPECT_EQ(match().Names, std::vector<std::string>{"PlayerRed"});
  EXPECT_TRUE(Projectiles("PlayerBlue").empty()) << "the shell burst";
}

TEST_F(TankHitsTest, TwoShellsInOneStepDestroyTheTankOnce) {
  // Both shells start 2 units from red, on opposite sides, so they arrive together. A second hit
  // counted would give two names or two wrecks.
  FireShellAt(*blue, {-2, -4.6f}, 0);
  FireShellAt(*Core(2), {2, -4.6f}, 180);
  RunSeconds(0.5);
  EXPECT_EQ(Tank(0), nullptr);
  EXPECT_EQ(match().Names, std::vector<std::string>{"PlayerRed"});
  EXPECT_EQ(Count("TankBody(Clone)"), 1);
  // An upper bound only: the explosion may already be gone by now.
  EXPECT_LE(Count("BigExplosion(Clone)"), 1);
}

TEST_F(TankHitsTest, AShieldedTankSurvivesAndTheShellBurstsOnIt) {
  red->StartBonus(TankCore::kShield);
  // While the shield is up the tank loses its player tag; the tag is back once the bonus ends.
  EXPECT_EQ(red->gameObject().tag(), tank_tags::kUntagged);
  EXPECT_TRUE(red->Shield->activeSelf());
  FireShellAt(*blue, {-3, -4.6f}, 0);
  RunSeconds(0.6);
  ASSERT_NE(Tank(0), nullptr);
  EXPECT_TRUE(Projectiles("PlayerBlue").empty()) << "it burst, it did not pass through";

  // The 0.6 s already run come on top, so this wait surely ends after the bonus.
  RunSeconds(TankCore::kBonusSeconds);
  EXPECT_EQ(red->gameObject().tag(), tank_tags::kPlayer);
  EXPECT_FALSE(red->Shield->activeSelf());
  FireShellAt(*blue, {-3, -4.6f}, 0);
  RunSeconds(0.6);
  EXPECT_EQ(Tank(0), nullptr) << "the shield is over";
}

TEST_F(TankHitsTest, AShellBreaksACrateAndBurstsOnAWall) {
  // TankMap1 has a crate at (0, -2.5) just above red and the wall beyond it.
  const int crates = Count("Crate");
  FireShellAt(*red, {0, -3.6f}, 90);
  RunSeconds(0.5);
  EXPECT_EQ(Count("Crate"), crates - 1);
  EXPECT_TRUE(Projectiles("PlayerRed").empty());
  // Starts below red and flies down, away from it.
  FireShellAt(*red, {0, -5.5f}, -90);
  RunSeconds(0.5);
  EXPECT_TRUE(Projectiles("PlayerRed").empty()) << "the outer wall stops it";
  EXPECT_GE(Count("Scorch(Clone)"), 2);
}

}  // namespace
}  // namespace sg::testing
