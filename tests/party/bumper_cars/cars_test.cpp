#include <gtest/gtest.h>

#include "party/bumper_cars/bumper_fixture.h"
#include "party/support/slot_indices.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/ui/button.h"

namespace sg {
namespace {

using namespace testing::slots;

class BumperCarTest : public testing::BumperFixture {
 protected:
  Vec2 At(int slot) { return Car(slot)->transform().position().xy(); }
};

TEST_F(BumperCarTest, EveryPressReversesTheCarAndTheFirstSendsItBackwards) {
  StartMatch();
  game().BallTransform.clear();
  Frame();
  BallPlayerscript* red = Script(kRed);
  const Vec2 start = At(kRed);
  RunSeconds(0.3);
  EXPECT_EQ(At(kRed), start) << "standing still until the first press";
  // Pressed during the countdown, it already moves: backwards along its local x (red: -x).
  red->PressButton();
  EXPECT_TRUE(red->IsStart);
  EXPECT_EQ(red->curSpeed, -red->Speed);
  EXPECT_NEAR(red->CarObject->transform().localEulerAngles().z, 4, 1e-3f);
  RunSeconds(0.4);
  EXPECT_LT(At(kRed).x, start.x - 0.5f * red->Speed * 0.3f);
  EXPECT_NEAR(At(kRed).y, start.y, 1e-3f);
  red->PressButton();
  EXPECT_EQ(red->curSpeed, red->Speed);
  EXPECT_NEAR(red->CarObject->transform().localEulerAngles().z, 356, 1e-2f);
  // Yellow's track runs the other way round: its first press sends it towards +x.
  Script(kYellow)->PressButton();
  RunSeconds(0.4);
  EXPECT_GT(At(kYellow).x, 0.5f);
}

TEST_F(BumperCarTest, ACarStopsAtTheEndOfItsTrackUntilAPressTurnsIt) {
  StartMatch();
  game().BallTransform.clear();
  RunToStart();
  BallPlayerscript* blue = Script(kBlue);
  blue->PressButton();  // backwards: blue's local x is +y, so down
  RunSeconds(3);
  EXPECT_NEAR(At(kBlue).y, blue->MinPosition.y, 1e-3f);
  EXPECT_NEAR(At(kBlue).x, blue->MinPosition.x, 1e-3f);
  blue->PressButton();
  RunSeconds(0.3);
  EXPECT_GT(At(kBlue).y, blue->MinPosition.y + 0.5f);
}

TEST_F(BumperCarTest, TheKeyboardSetAndTheCornerButtonPressTheCar) {
  StartMatch();
  Frame();
  engine().input().KeyDown("Space");  // red's button key
  Frame();
  engine().input().KeyUp("Space");
  Frame();
  EXPECT_TRUE(Script(kRed)->IsStart);
  EXPECT_EQ(Script(kRed)->curSpeed, -Script(kRed)->Speed);
  GameObject* button = GameObject::Find("CarButton");
  ASSERT_NE(button, nullptr);
  button->GetComponent<Button>()->Press();  // the first corner's button is red's
  EXPECT_EQ(Script(kRed)->curSpeed, Script(kRed)->Speed);
}

TEST_F(BumperCarTest, ABotFollowsTheNearestBallAlongItsSideAndStaysInItsBox) {
  StartMatch({1, 0, false, false});
  game().BallTransform.clear();
  RunToStart();
  BallPlayerscript* blue = Script(kBlue);
  ASSERT_TRUE(blue->IsAIPlayer);
  EXPECT_FALSE(blue->rb->isKinematic()) << "a bot's body is dynamic";
  const float x = At(kBlue).x;
  MetalBallScript* ball = PlaceBall({3, 2.5f}, {0, 0});
  ball->gameObject().SetLayer(0);  // out of the launcher: the sensors see it
  RunSeconds(1.5);
  EXPECT_NEAR(At(kBlue).y, 2.5f, 0.05f) << "level with the ball";
  EXPECT_NEAR(At(kBlue).x, x, 1e-3f) << "on its track";
  ball->transform().SetPosition({3, 40, 0});  // far beyond the track's end
  RunSeconds(2);
  EXPECT_NEAR(At(kBlue).y, blue->playerBoundary.Up, 0.05f) << "as far as its box goes";
}

}  // namespace
}  // namespace sg
