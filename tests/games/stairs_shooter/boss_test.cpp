#include <gtest/gtest.h>

#include "chiji_fixture.h"
#include "games/stairs_shooter/boss_manager.h"
#include "games/stairs_shooter/boss_sign.h"
#include "games/stairs_shooter/bullets_manager.h"
#include "games/stairs_shooter/cj_character_movement.h"
#include "games/stairs_shooter/game_engine.h"
#include "platform/ui/image.h"

namespace sg {
namespace {

using stairs::BossManager;
using stairs::Status;

TEST(BossScheduleTest, TheBossIsTheTthEnemyAndGrowsWithTheLevel) {
  struct Case {
    int level, threshold, life;
  } cases[] = {{1, 4, 3},    {2, 5, 4},    {11, 14, 13},  {12, 15, 14},
               {20, 15, 22}, {97, 15, 99}, {98, 15, 100}, {150, 15, 100}};
  for (const Case& c : cases) {
    EXPECT_EQ(BossManager::BossThreshold(c.level), c.threshold) << c.level;
    EXPECT_EQ(BossManager::BossLife(c.level), c.life) << c.level;
  }
  // The progress bar before the level-1 boss: 0, 2/3, 1.
  EXPECT_FLOAT_EQ(BossManager::Progress(1, 4), 0);
  EXPECT_FLOAT_EQ(BossManager::Progress(2, 4), 2.0f / 3);
  EXPECT_FLOAT_EQ(BossManager::Progress(3, 4), 1);
}

class BossTest : public testing::ChijiFixture {
 protected:
  // Kills the current enemy with a headshot and waits for the next one.
  void KillWithAHeadshot() {
    StartVolley(1);
    stairs::BulletsManager::instance->OnBulletHitHead(LaunchBullet());
  }
  float progress() const { return BossManager::instance->slider->fillAmount; }
};

TEST_F(BossTest, LevelOneSendsThreeEnemiesThenABossWithItsIntroduction) {
  OpenChiji();
  Play();
  const float expected[] = {0, 2.0f / 3, 1};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(status(), Status::aiming);
    EXPECT_FALSE(enemy().isBoss);
    EXPECT_FLOAT_EQ(progress(), expected[i]);
    KillWithAHeadshot();
    WaitForAim(1.5);
  }
  // The fourth is the boss: its sign plays before the climber may aim.
  EXPECT_TRUE(enemy().isBoss);
  EXPECT_EQ(enemy().life, 3);
  EXPECT_NE(status(), Status::aiming);
  WaitForAim(3);
  EXPECT_EQ(status(), Status::aiming);
  auto* sign = BossManager::instance->bossSignCanvas->GetComponent<stairs::BossSign>();
  EXPECT_FLOAT_EQ(sign->startValue, 3);
}

TEST_F(BossTest, AHurtBossRetreatsAStairAndItsDeathCompletesTheLevel) {
  OpenChiji();
  Play();
  for (int i = 0; i < 3; ++i) {
    KillWithAHeadshot();
    WaitForAim(1.5);
  }
  WaitForAim(3);
  ASSERT_TRUE(enemy().isBoss);
  // A body hit takes 3 of its 3 life: a life of exactly 0 is alive, and the boss retreats.
  const int bossStair = enemy().movement->currentStair;
  const int climberStair = player().movement->currentStair;
  StartVolley(1);
  stairs::BulletsManager::instance->OnBulletHitBody(LaunchBullet());
  EXPECT_EQ(enemy().life, 0);
  WaitForAim(3);
  EXPECT_EQ(enemy().movement->currentStair, bossStair + 1);
  EXPECT_EQ(player().movement->currentStair, climberStair + 1);

  const int coinsBefore = coins();
  StartVolley(1);
  stairs::BulletsManager::instance->OnBulletHitBody(LaunchBullet());
  EXPECT_TRUE(enemy().isDead());
  EXPECT_TRUE(stairs::GameEngine::instance->levelCompleted);
  EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel", 1), 2);
  EXPECT_EQ(host().CountOf("show_Inter_Ad"), 1);
  EXPECT_GE(coins() - coinsBefore, 20);
  EXPECT_LE(coins() - coinsBefore, 40);
  // Fade, then the scene reloads at the next level, on its main menu.
  RunSeconds(3.5);
  EXPECT_FALSE(stairs::GameEngine::instance->levelCompleted);
  EXPECT_EQ(state(), casual::GameState::kMenu);
  EXPECT_EQ(status(), Status::standing);
}

}  // namespace
}  // namespace sg
