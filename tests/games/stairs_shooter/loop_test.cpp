#include <gtest/gtest.h>

#include "chiji_fixture.h"
#include "common/casual/screen_manager.h"
#include "games/stairs_shooter/bullets_manager.h"
#include "games/stairs_shooter/cj_character_movement.h"
#include "games/stairs_shooter/game_engine.h"
#include "games/stairs_shooter/game_events_collection.h"
#include "games/stairs_shooter/in_game_gui.h"
#include "games/stairs_shooter/player_gun.h"
#include "games/stairs_shooter/stairs_keys.h"
#include "shell/routing.h"

namespace sg {
namespace {

using stairs::Status;

class LoopTest : public testing::ChijiFixture {};

TEST_F(LoopTest, TheStatusFollowsTheCycleOfOneEnemy) {
  OpenChiji();
  EXPECT_EQ(status(), Status::standing);
  EXPECT_EQ(state(), casual::GameState::kMenu);
  // Nothing to shoot at on the main menu.
  stairs::PlayerGun::instance->RequestShot();
  EXPECT_EQ(status(), Status::standing);

  Play();
  EXPECT_EQ(state(), casual::GameState::kGame);
  EXPECT_EQ(status(), Status::aiming);
  EXPECT_TRUE(stairs::PlayerGun::instance->tilting);
  // A climb asked for while aiming is ignored.
  const int stair = player().movement->currentStair;
  player().movement->ClimbStairs();
  Frames(30);
  EXPECT_EQ(player().movement->currentStair, stair);

  stairs::PlayerGun::instance->RequestShot();
  EXPECT_EQ(status(), Status::shooting);
  // One volley per aim: a second tap adds nothing.
  const size_t flying = stairs::BulletsManager::instance->bullets.size();
  stairs::PlayerGun::instance->RequestShot();
  EXPECT_EQ(stairs::BulletsManager::instance->bullets.size(), flying);
}

// Space fires while aiming, but not while the pause screen has stopped the game.
TEST_F(LoopTest, SpaceFiresUnlessTheGameIsPaused) {
  OpenChiji();
  Play();
  stairs::InGameGUI::instance->OnPauseButtonClick();
  Frame();
  engine().input().KeyDown("Space");
  Frame();
  engine().input().KeyUp("Space");
  Frame();
  EXPECT_EQ(status(), Status::aiming);
  casual::ScreenManager::instance->Hide(stairs::kPauseScreen);
  Frame();
  engine().input().KeyDown("Space");
  Frame();
  EXPECT_EQ(status(), Status::shooting);
}

TEST_F(LoopTest, TheGunSweepsToFortyFiveDegreesAwayFromTheMiddle) {
  OpenChiji();
  Play();
  // The climber stands right of the middle: the sweep goes to -45 degrees and the volley flies
  // leftward.
  ASSERT_TRUE(player().isRightOriented());
  float lowest = 0;
  for (int frame = 0; frame < 90; ++frame) {
    Frame();
    const float z =
        DeltaAngle(0, stairs::PlayerGun::instance->gunTransform->transform().localEulerAngles().z);
    lowest = std::min(lowest, z);
    EXPECT_LE(z, 0.01f);
  }
  EXPECT_NEAR(lowest, -45, 1.0f);
  EXPECT_LT(stairs::PlayerGun::instance->AimDirection().x, 0);
}

TEST_F(LoopTest, AMissEndsTheRunWithOneGameOverScreenAndOneAdvert) {
  OpenChiji();
  Play();
  stairs::GameEngine::instance->OnPlayerMiss();
  RunSeconds(1.0);
  EXPECT_EQ(state(), casual::GameState::kGameOver);
  EXPECT_TRUE(stairs::GameEventsCollection::instance->finished);
  RunSeconds(1.5);
  EXPECT_TRUE(casual::ScreenManager::instance->IsVisible(stairs::kGameOverScreen));
  EXPECT_FALSE(casual::ScreenManager::instance->IsVisible(stairs::kInGameScreen));
  EXPECT_EQ(host().CountOf("show_Inter_Ad"), 1);
  // A second end of the same run (a level end after a death) is ignored.
  stairs::GameEventsCollection::instance->GameFinished(false);
  RunSeconds(4);
  EXPECT_EQ(engine().activeSceneName(), "chiji");
  EXPECT_TRUE(casual::ScreenManager::instance->IsVisible(stairs::kGameOverScreen));
}

TEST_F(LoopTest, APlayerWhoNeverFiresIsShotAfterTheIdleLimit) {
  OpenChiji();
  Play();
  const float limit = stairs::GameEngine::instance->idleAimLimit;
  RunSeconds(limit - 1);
  EXPECT_EQ(status(), Status::aiming);
  RunSeconds(3);
  EXPECT_EQ(state(), casual::GameState::kGameOver);
}

TEST_F(LoopTest, TheBackKeyLeadsToTheHubOnlyFromTheMainMenu) {
  OpenChiji();
  EXPECT_TRUE(BackRouting::queries().stairsMainMenuVisible());
  Play();
  EXPECT_FALSE(BackRouting::queries().stairsMainMenuVisible());
}

// The host's reward 9 writes the coins behind the game's back: the game reads the store on
// every access, so coins earned next add to the new total.
TEST_F(LoopTest, CoinsAddToWhatTheStoreHoldsNow) {
  OpenChiji();
  Play();
  PlayerPrefs::SetInt("SPECIALPOINTS", 40);
  stairs::GameEventsCollection::instance->GetCoin(1);
  EXPECT_EQ(coins(), 41);
}

}  // namespace
}  // namespace sg
