// The deathmatch: kills credited to the shooter, respawns under a short shield, the end at the
// clock, never in a tournament.
#include <gtest/gtest.h>

#include "party/minigames/tanks/tank_deathmatch_controller.h"
#include "party/minigames/tanks/tank_tags.h"
#include "party/tanks/tank_fixture.h"
#include "platform/core/game_object.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/text.h"

namespace sg::testing {
namespace {

class TankDeathmatchTest : public TankFixture {
 protected:
  void SetUp() override {
    StartMatch({.scene = "TankDeathmatch1"});
    RunToStart();
    game = GameObject::Find("Main Camera")->GetComponent<TankDeathmatchController>();
    for (int slot = 0; slot < 4; ++slot)
      Freeze(*Core(slot), {-4.5f + 3.0f * float(slot), -5.3f}, 90);
    Frame();
  }
  // AnyTank also finds a tank that is switched off, as one waiting to respawn is; Tank and Core
  // would give null.
  GameObject* TankObject(int slot) { return AnyTank(PartySlots::ParticipantName(slot)); }

  TankDeathmatchController* game = nullptr;
};

TEST_F(TankDeathmatchTest, AHitScoresForTheShooterAndTheTankReturnsShieldedAtItsStart) {
  TankCore* blue = Core(1);
  GameObject* red = TankObject(0);
  // The shell starts 3 units to the left of red and flies right; it bears blue's name, so the kill
  // must go to slot 1.
  FireShellAt(*blue, {-7.5f, -5.3f}, 0);
  RunSeconds(0.6);
  EXPECT_FALSE(red->activeSelf());
  EXPECT_EQ(match().ColorCount[1], 1);
  EXPECT_EQ(game->ColorText[1]->text, "1");

  RunSeconds(1.8);  // 2 s after the hit it is back at its start
  ASSERT_TRUE(red->activeSelf());
  const Vec3 start = game->SpawnTransform[0]->transform().position();
  EXPECT_NEAR((red->transform().position() - start).Length(), 0, 0.3f);
  EXPECT_EQ(red->tag(), tank_tags::kUntagged);
  EXPECT_TRUE(game->LightAnimation[0]->activeSelf());

  // A shell on the spawn shield bursts without a kill.
  Freeze(*red->GetComponent<TankCore>(), {-4.5f, -5.3f}, 90);
  FireShellAt(*blue, {-7.5f, -5.3f}, 0);
  RunSeconds(0.6);
  EXPECT_TRUE(red->activeSelf());
  EXPECT_EQ(match().ColorCount[1], 1);
  // The first hit came within 0.6 s, so at 2.4 s red had been back for 0.4 s at most. With 0.6 +
  // 0.5 s more that makes 1.1 to 1.5 s: the light is out but the tag is still untagged. The last
  // 1.5 s makes 2.6 to 3 s, past the shield.
  RunSeconds(0.5);
  EXPECT_FALSE(game->LightAnimation[0]->activeSelf()) << "the light is off after 1 s";
  EXPECT_EQ(red->tag(), tank_tags::kUntagged);

  RunSeconds(1.5);
  EXPECT_EQ(red->tag(), tank_tags::kPlayer) << "the spawn shield lasts 2.5 s";
}

TEST_F(TankDeathmatchTest, TwoTanksHitInTheSameStepBothComeBack) {
  GameObject* red = TankObject(0);
  GameObject* green = TankObject(2);
  // Switching both tanks off by hand takes the place of two hits in one step. Red's respawn is
  // scheduled in the first frame and green's in the next, so 2.1 s later both are due.
  red->SetActive(false);
  green->SetActive(false);
  Frame();
  EXPECT_TRUE(game->IsActive[0]);
  EXPECT_FALSE(game->IsActive[2]) << "one respawn is scheduled per frame";
  Frame();
  EXPECT_TRUE(game->IsActive[2]);
  RunSeconds(2.1);
  EXPECT_TRUE(red->activeSelf());
  EXPECT_TRUE(green->activeSelf());
}

TEST_F(TankDeathmatchTest, TheClockEndsItOnceEqualLeadersWinTogetherAndNoPointsAreStored) {
  // StartMatch removes this key for a match outside a tournament, so it is set afterwards.
  PlayerPrefs::SetInt("IsCups", 1);  // even inside a tournament it stays out of it
  for (int i = 0; i < 4; ++i) {
    game->AddRed();
    game->AddBlue();
  }
  game->AddGreen();
  // 119.5 s is just short of the two-minute clock and 0.6 s more passes it. Red and blue have 4
  // kills each against green's 1, so two win objects are on.
  RunSeconds(119.5);
  EXPECT_FALSE(match().IsGameOver);
  RunSeconds(0.6);
  ASSERT_TRUE(match().IsGameOver);
  EXPECT_TRUE(match().WinObject[0]->activeSelf());
  EXPECT_TRUE(match().WinObject[1]->activeSelf());
  EXPECT_FALSE(match().WinObject[2]->activeSelf());
  EXPECT_EQ(Adverts(), 1);
  EXPECT_EQ(ResultKeys(), (std::array<int, 4>{-1, -1, -1, -1}));
  RunSeconds(2.05);
  EXPECT_TRUE(match().GameOverButtons->activeSelf());
}

class TankDeathmatchDrawTest : public TankFixture {};

TEST_F(TankDeathmatchDrawTest, ATurretsBoltSendsATankToItsRespawnAndScoresForNobody) {
  // TankDeathmatch2's watching turret stands in the middle.
  StartMatch({.scene = "TankDeathmatch2"});
  RunToStart();
  for (int slot = 0; slot < 4; ++slot)
    Freeze(*Core(slot), {-4.5f + 3.0f * float(slot), 5.6f}, 90);
  // Held by a handle: a destroyed tank would read null.
  Ref<GameObject> red = AnyTank("PlayerRed");
  Freeze(*red->GetComponent<TankCore>(), {2.6f, 0.4f}, 90);
  bool switchedOff = false;
  for (int frame = 0; frame < 60 * 8 && !switchedOff; ++frame) {
    Frame();
    // Either outcome stops the wait, switched off or destroyed; the checks after the loop tell
    // them apart.
    switchedOff = !red || !red->activeSelf();
  }
  ASSERT_TRUE(switchedOff) << "the turret hit red";
  ASSERT_TRUE(red) << "switched off, not destroyed";
  EXPECT_FALSE(red->isDestroyPending());
  EXPECT_EQ(match().ColorCount, (std::array<int, 4>{0, 0, 0, 0}));
  RunSeconds(2.1);
  EXPECT_TRUE(red->activeSelf());
}

// Four equal zeroes are a tie, unlike the equal leaders with kills above, who win together.
TEST_F(TankDeathmatchDrawTest, NoKillAtAllIsADraw) {
  StartMatch({.scene = "TankDeathmatch2"});
  RunToStart();
  for (int slot = 0; slot < 4; ++slot)
    Core(slot)->Speed = 0;  // idle players that never fire
  RunSeconds(120.1);
  ASSERT_TRUE(match().IsGameOver);
  EXPECT_TRUE(match().GameOverTie->activeSelf());
}

}  // namespace
}  // namespace sg::testing
