#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chiji_fixture.h"
#include "games/stairs_shooter/bullets_manager.h"
#include "games/stairs_shooter/cj_character_movement.h"
#include "games/stairs_shooter/headshot_manager.h"
#include "platform/ui/text.h"

namespace sg {
namespace {

using stairs::BulletsManager;
using stairs::Status;

class VolleyTest : public testing::ChijiFixture {
 protected:
  void SetUp() override {
    OpenChiji();
    Play();
    ASSERT_EQ(status(), Status::aiming);
  }
  BulletsManager& bookkeeping() { return *BulletsManager::instance; }
};

// What each bullet of a two-shot volley meets, and what the volley comes to. The first
// normal enemy has 5 life; a body hit takes 3, a headshot 6.
TEST_F(VolleyTest, TheHitTableDecidesBetweenAMissAndAClimb) {
  enum Hit { kBody, kHead, kGround, kBounds };
  struct Case {
    const char* name;
    std::vector<Hit> hits;
    int lifeAfter;
    Status after;
  } cases[] = {
      {"two body hits kill", {kBody, kBody}, -1, Status::climbing},
      {"one body hit and a miss leave it alive, the climb goes on",
       {kBody, kGround},
       2,
       Status::climbing},
      {"both bullets miss", {kGround, kBounds}, 5, Status::waitingDeath},
      {"a headshot kills at once", {kHead, kGround}, -1, Status::climbing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenChiji();
    Play();
    ASSERT_EQ(status(), Status::aiming);
    StartVolley(2);
    stairs::Bullet& first = LaunchBullet();
    stairs::Bullet& second = LaunchBullet();
    stairs::Bullet* bullets[] = {&first, &second};
    for (size_t i = 0; i < c.hits.size(); ++i) {
      switch (c.hits[i]) {
        case kBody:
          bookkeeping().OnBulletHitBody(*bullets[i]);
          break;
        case kHead:
          bookkeeping().OnBulletHitHead(*bullets[i]);
          break;
        case kGround:
          bookkeeping().OnBulletHitGround(*bullets[i], true);
          break;
        case kBounds:
          bookkeeping().OnBulletHitGround(*bullets[i], false);
          break;
      }
    }
    Frame();
    EXPECT_EQ(enemy().life, c.lifeAfter);
    EXPECT_EQ(status(), c.after);
  }
}

TEST_F(VolleyTest, AMissIsReportedOnceAfterTheLastBulletAndTheEnemyShootsBack) {
  StartVolley(2);
  stairs::Bullet& first = LaunchBullet();
  stairs::Bullet& second = LaunchBullet();
  bookkeeping().OnBulletHitGround(first, true);
  EXPECT_EQ(status(), Status::shooting) << "one bullet still flies";
  bookkeeping().OnBulletHitGround(second, true);
  EXPECT_EQ(status(), Status::waitingDeath);
  // The enemy turns its gun (0.6 s), fires, and its bullet lands 0.25 s later.
  RunSeconds(1.0);
  EXPECT_TRUE(stairs::Character::player->isDead());
  EXPECT_EQ(state(), casual::GameState::kGameOver);
}

// The first bullet of a volley can end before the second is even fired (a stair close to the
// muzzle): that is not yet the end of the volley.
TEST_F(VolleyTest, AnEarlyMissWaitsForTheShotsStillToCome) {
  StartVolley(2);
  bookkeeping().OnBulletHitGround(LaunchBullet(), true);
  EXPECT_EQ(status(), Status::shooting);
  bookkeeping().OnBulletHitBody(LaunchBullet());
  EXPECT_EQ(enemy().life, 2);
  Frame();
  EXPECT_EQ(status(), Status::climbing);
}

// A kill by the first bullet completes the volley at once; the second bullet's end reports
// completion again, which must not start a second climb.
TEST_F(VolleyTest, AKillByTheFirstBulletClimbsOnceWhateverTheSecondDoes) {
  stairs::CJCharacterMovement& climber = *player().movement;
  const int stairBefore = climber.currentStair;
  StartVolley(2);
  stairs::Bullet& first = LaunchBullet();
  stairs::Bullet& second = LaunchBullet();
  bookkeeping().OnBulletHitHead(first);
  Frame();
  EXPECT_EQ(status(), Status::climbing);
  bookkeeping().OnBulletHitGround(second, false);
  WaitForAim();
  EXPECT_EQ(status(), Status::aiming);
  EXPECT_EQ(climber.currentStair, stairBefore + 1);
}

// A bullet left over from the last volley that ends while the climber aims at the next enemy
// belongs to no volley: it must not count as a miss against the new enemy.
TEST_F(VolleyTest, ALeftOverBulletEndsSilentlyDuringTheNextAim) {
  StartVolley(2);
  stairs::Bullet& killer = LaunchBullet();
  stairs::Bullet& straggler = LaunchBullet();
  bookkeeping().OnBulletHitHead(killer);
  WaitForAim();
  ASSERT_EQ(status(), Status::aiming);
  bookkeeping().OnBulletHitGround(straggler, false);
  Frame();
  EXPECT_EQ(status(), Status::aiming);
}

// A bullet that meets nothing still ends its volley: here the volley's only bullet is launched
// still, in view, and the volley comes to a miss when it has outlived its time.
TEST_F(VolleyTest, ABulletThatMeetsNothingEndsTheVolleyAsAMiss) {
  StartVolley(1);
  LaunchBullet();
  RunSeconds(2.5);
  EXPECT_EQ(status(), Status::shooting);
  RunSeconds(1.0);
  EXPECT_NE(status(), Status::shooting);
  EXPECT_NE(status(), Status::aiming);
}

// Volleys with a headshot in a row build the combo: the banner reads the combo and the
// headshot drops as many coins; a volley with body hits only breaks it.
TEST_F(VolleyTest, HeadshotCombosCountVolleysInARowAndPayTheirCount) {
  // Level 12: fourteen normal enemies before the boss, enough for every step.
  PlayerPrefs::SetInt("CurrentLevel", 12);
  OpenChiji();
  Play();
  auto& banner = *stairs::HeadshotManager::instance->headshotText;
  struct Step {
    bool headshot;
    int combo;
    const char* text;
    int coinsDropped;
  } steps[] = {{true, 1, "HEADSHOT", 1},
               {true, 2, "HEADSHOT X2", 2},
               {true, 3, "HEADSHOT X3", 3},
               {false, 0, nullptr, 0},
               {true, 1, "HEADSHOT", 1}};
  for (const Step& step : steps) {
    WaitForAim();
    ASSERT_EQ(status(), Status::aiming);
    const int coinsBefore = coins();
    StartVolley(1);
    stairs::Bullet& bullet = LaunchBullet();
    if (step.headshot)
      bookkeeping().OnBulletHitHead(bullet);
    else
      bookkeeping().OnBulletHitBody(bullet);
    EXPECT_EQ(stairs::HeadshotManager::instance->headshotsCombo, step.combo);
    if (step.text != nullptr) {
      EXPECT_EQ(banner.text, step.text);
    }
    EXPECT_EQ(coins() - coinsBefore, step.coinsDropped);
    // Finish the enemy off when the body hit left it standing, so every step faces a fresh one.
    if (!enemy().isDead()) {
      WaitForAim();
      StartVolley(1);
      bookkeeping().OnBulletHitBody(LaunchBullet());
    }
  }
}

}  // namespace
}  // namespace sg
