// The one-button tank: the shell store and its icons, the press before the start, and the bot
// that fires with an empty store.
#include <gtest/gtest.h>

#include "party/tanks/tank_fixture.h"
#include "platform/core/game_object.h"

namespace sg::testing {
namespace {

class TankControlsTest : public TankFixture {
 protected:
  void SetUp() override {
    StartMatch();
    RunToStart();
    red = Human(0);
    ASSERT_NE(red, nullptr);
    // Red faces along the open lane at the bottom; the others wait out of its way.
    Freeze(*red, {-8, -4.6f}, 0);
    for (int slot = 1; slot < 4; ++slot)
      Freeze(*Core(slot), {-6.0f + 4.0f * float(slot), 4.6f}, 90);
    Frame();
  }
  // A tap takes two frames, one held and one released; the reload times below are counted from
  // that.
  void Tap() {
    Press(*red);
    Frame();
    Release(*red);
    Frame();
  }
  int IconsShown() {
    int shown = 0;
    // An icon reference that is null counts as hidden.
    for (const Ref<GameObject>& icon : red->Bullet)
      shown += icon && icon->activeSelf() ? 1 : 0;
    return shown;
  }

  TankScript* red = nullptr;
};

TEST_F(TankControlsTest, FiveShotsEmptyTheStoreAndOneComesBackEveryOneAndAHalfSeconds) {
  EXPECT_EQ(IconsShown(), 5);
  for (int shot = 1; shot <= 5; ++shot) {
    Tap();
    EXPECT_EQ(red->BulletCount, 5 - shot);
  }
  EXPECT_EQ(Projectiles("PlayerRed").size(), 5u);
  const int spin = red->RandomSpeed;
  Tap();  // the sixth press: no shell left
  EXPECT_EQ(red->BulletCount, 0);
  EXPECT_EQ(Projectiles("PlayerRed").size(), 5u) << "nothing fired";
  EXPECT_NE(red->RandomSpeed, spin) << "the spin still reverses";
  EXPECT_EQ(IconsShown(), 0);

  // The first shell went 12 frames ago; its reload completes 1.5 s after it.
  RunSeconds(1.5 - 12.0 / 60.0 - 0.1);
  // 12 frames are 0.2 s, so this is 1.4 s after the first shot; the next step reaches 1.55 s.
  EXPECT_EQ(red->BulletCount, 0);
  RunSeconds(0.15);
  EXPECT_EQ(red->BulletCount, 1);
  EXPECT_EQ(IconsShown(), 1);
  EXPECT_TRUE(red->Bullet[0]->activeSelf());
  // Shells reload one after another: the shots were two frames apart, yet 3.05 s after the first
  // only two are back.
  RunSeconds(1.5);
  EXPECT_EQ(red->BulletCount, 2);
}

TEST_F(TankControlsTest, HoldingDrivesAlongTheFacingAndReleasingSpinsAgain) {
  // SetUp froze red with a Speed of 0, so a spin rate is given back before the drive.
  red->Speed = 140;
  const float startX = red->transform().position().x;
  Press(*red);
  RunSeconds(1.0);
  EXPECT_NEAR(red->transform().position().x - startX, red->Movespeed * 1.0f, 0.3f);
  EXPECT_NEAR(red->transform().position().y, -4.6f, 0.05f) << "straight ahead";
  Release(*red);
  // Writing curSpeed starts the spin at its full rate at once; half a second at 140 degrees a
  // second is the 70 expected below.
  red->curSpeed = red->Speed;
  const Vec3 parked = red->transform().position();
  const float heading = red->transform().eulerAngles().z;
  RunSeconds(0.5);
  EXPECT_NEAR((red->transform().position() - parked).Length(), 0, 0.01f);
  EXPECT_NEAR(red->transform().eulerAngles().z, heading + 70, 1.5f) << "140 degrees a second";
}

class TankBeforeStartTest : public TankFixture {};

TEST_F(TankBeforeStartTest, BeforeTheStartTanksSpinButAPressDoesNothing) {
  StartMatch();
  TankScript* red = Human(0);
  ASSERT_NE(red, nullptr);
  const Vec3 at = red->transform().position();
  const float heading = red->transform().eulerAngles().z;
  const int spin = red->RandomSpeed;
  Press(*red);
  // Thirty frames are half a second, well short of the 1.2 s after which tanks may act. The turn
  // is compared without its sign, since either direction will do.
  Frames(30);
  EXPECT_EQ(red->BulletCount, 5);
  EXPECT_TRUE(Projectiles("PlayerRed").empty());
  EXPECT_EQ(red->RandomSpeed, spin);
  EXPECT_TRUE(red->IsRotation);
  EXPECT_NEAR((red->transform().position() - at).Length(), 0, 0.01f) << "no driving";
  EXPECT_GT(std::abs(red->transform().eulerAngles().z - heading), 10) << "spinning";
}

class TankBotTest : public TankFixture {};

TEST_F(TankBotTest, ABotWithAnEmptyStoreStillFiresAndItsCountGoesBelowZero) {
  // With one player the other slots are bots, so slot 1 carries a TankAI.
  StartMatch({.playerNumers = 1});
  RunToStart();
  auto* blue = Tank(1)->GetComponent<TankAI>();
  ASSERT_NE(blue, nullptr);
  blue->BulletCount = 0;
  blue->CanMove = true;
  blue->MoveTimer = 1;
  // The bot may have fired on its own before this, so its shells are counted first and only the
  // increase is checked.
  const size_t before = Projectiles("PlayerBlue").size();
  blue->PlayerButton();
  Frame();
  EXPECT_EQ(Projectiles("PlayerBlue").size(), before + 1);
  EXPECT_LT(blue->BulletCount, 0);
}

}  // namespace
}  // namespace sg::testing
