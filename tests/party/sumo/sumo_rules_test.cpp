// A wrestler's rules on the real "Sumo" scene: the shove, the held button, the ice blocks.
#include <gtest/gtest.h>

#include <string>

#include "party/minigames/sumo/sumo_tags.h"
#include "party/sumo/sumo_fixture.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/physics2d/collision2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/ui/rect_transform.h"

namespace sg {
namespace {

using testing::SumoFixture;

class SumoRulesTest : public SumoFixture {};

// Only the strictly faster wrestler shoves, and only above speed 2.
TEST_F(SumoRulesTest, TheShoveTable) {
  struct Case {
    float mine, theirs;
    bool shoves;
  } cases[] = {
      {3, 3, false},     // equal speeds head-on: nobody
      {2, 0, false},     // not above 2
      {2.01f, 0, true},  // just above 2, against a standing one
      {4, 2.5f, true},   // faster
      {2.5f, 4, false},  // the slower one of the two
      {0, 0, false},     // two standing
      {4, 3.99f, true},  // strictly faster by a hair
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SumoPlayer::Shoves(c.mine, c.theirs), c.shoves) << c.mine << " vs " << c.theirs;
    // At most one of two wrestlers that meet ever shoves.
    EXPECT_FALSE(SumoPlayer::Shoves(c.mine, c.theirs) && SumoPlayer::Shoves(c.theirs, c.mine));
  }
}

// The contact between two wrestlers: the faster one gives the other `force` along the line from
// itself through the contact point; equal speeds give nothing.
TEST_F(SumoRulesTest, AContactShovesTheSlowerOneAwayFromTheFasterOne) {
  StartSumo({.playerNumers = 2});
  RunToStart();
  Place(0, {-1, -1.3f});
  Place(1, {0, -1.3f});
  SumoPlayer& red = *Wrestler(0);
  SumoPlayer& blue = *Wrestler(1);
  Collision2D hit;
  hit.gameObject = &blue.gameObject();
  hit.rigidbody = blue.body.get();
  hit.collider = nullptr;
  hit.contacts.push_back({});
  hit.contacts[0].point = {-0.5f, -1.3f};

  struct Case {
    float red, blue;
    float expectedBlueSpeed;  // impulse 5 on mass 3
  } cases[] = {{3, 3, 0}, {3, 1, 5.0f / 3}, {2, 0, 0}, {1, 3, 0}};
  for (const Case& c : cases) {
    blue.body->SetVelocity({0, 0});
    red.magnitude = c.red;
    blue.magnitude = c.blue;
    red.OnCollisionEnter2D(hit);
    EXPECT_NEAR(blue.body->velocity().x, c.expectedBlueSpeed, 1e-4) << c.red << " vs " << c.blue;
    EXPECT_NEAR(blue.body->velocity().y, 0, 1e-4);
  }
}

// Two wrestlers charging into each other at the same speed through the real physics: neither is
// shoved, so they stop each other about where they met.
TEST_F(SumoRulesTest, EqualChargesHeadOnCancelOut) {
  StartSumo({.playerNumers = 2});
  RunToStart();
  // Between the blocks of the middle and the bottom.
  Place(0, {-2, -1.3f}, -90);  // facing +x
  Place(1, {2, -1.3f}, 90);    // facing -x
  Wrestler(0)->PressButton();
  Wrestler(1)->PressButton();
  RunSeconds(1.2);
  SumoPlayer& red = *Wrestler(0);
  SumoPlayer& blue = *Wrestler(1);
  EXPECT_NEAR(red.transform().position().x + blue.transform().position().x, 0, 0.05);
  EXPECT_LT(red.transform().position().x, 0);
  EXPECT_GT(blue.transform().position().x, 0);
}

TEST_F(SumoRulesTest, APressBeforeTheStartDoesNothing) {
  StartSumo({.playerNumers = 2});
  SumoPlayer& red = *Wrestler(0);
  RunSeconds(0.5);
  red.PressButton();
  EXPECT_TRUE(red.IsRotation);
  RunSeconds(0.5);  // still before StartGame at 1.2 s
  EXPECT_TRUE(red.IsRotation);
  EXPECT_LT(red.body->velocity().Length(), 1e-4) << "no charge before the start";

  RunSeconds(0.3);
  ASSERT_TRUE(red.IsSMove);
  red.body->SetVelocity({1, 1});
  red.PressButton();
  EXPECT_FALSE(red.IsRotation);
  EXPECT_EQ(red.body->velocity().Length(), 0) << "a charge starts from standstill";
  RunSeconds(0.5);
  EXPECT_GT(red.body->velocity().Length(), 1.5) << "charging the way it faces";
  red.ButtonUp();
  EXPECT_TRUE(red.IsRotation);
}

TEST_F(SumoRulesTest, ABotPressDoesNothingEither) {
  StartSumo({.playerNumers = 1});
  RunToStart();
  SumoPlayer& blue = *Wrestler(1);
  ASSERT_TRUE(blue.IsAIPlayer);
  blue.IsRotation = true;
  blue.PressButton();
  EXPECT_TRUE(blue.IsRotation);
}

// An ice block throws the first wrestler that touches it back and melts; the next one walks
// through where it was.
TEST_F(SumoRulesTest, AHazardIsGoneAfterItsFirstTouch) {
  StartSumo({.playerNumers = 2});
  RunToStart();
  Ref<GameObject> ice;
  for (GameObject* block : GameObject::FindGameObjectsWithTag(sumo_tags::kHazard)) {
    if (block->transform().position().xy() == Vec2{0, 2.6f})
      ice = block;
  }
  ASSERT_TRUE(ice) << "the block on the top axis";
  const size_t blocks = GameObject::FindGameObjectsWithTag(sumo_tags::kHazard).size();
  Place(1, {3.5f, -3});    // out of the way
  Place(0, {0, 1.2f}, 0);  // below the block, facing it
  Wrestler(0)->PressButton();
  double touched = -1;
  for (int i = 0; i < 120 && touched < 0; ++i) {
    Frame();
    if (!ice || ice->isDestroyPending())
      touched = i;
  }
  ASSERT_GE(touched, 0) << "the wrestler reached the block";
  SumoPlayer& red = *Wrestler(0);
  EXPECT_LT(red.body->velocity().y, -3) << "thrown back, away from the block";
  EXPECT_EQ(red.body->angularVelocity(), 0);
  Frame();
  EXPECT_EQ(GameObject::FindGameObjectsWithTag(sumo_tags::kHazard).size(), blocks - 1);

  // Blue runs the same way: nothing is there any more.
  red.ButtonUp();
  Place(0, {-3.5f, -3});
  Place(1, {0, 1.2f}, 0);
  Wrestler(1)->PressButton();
  RunSeconds(0.8);
  EXPECT_GT(Wrestler(1)->transform().position().y, 2.6f);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag(sumo_tags::kHazard).size(), blocks - 1);
}

// Two wrestlers that touch the same block in the same step: only the first is thrown back.
TEST_F(SumoRulesTest, ABlockTouchedTwiceInOneStepThrowsBackOnlyTheFirst) {
  StartSumo({.playerNumers = 2});
  RunToStart();
  const Ref<GameObject> ice = GameObject::FindGameObjectsWithTag(sumo_tags::kHazard).front();
  const Vec2 at = ice->transform().position().xy();
  Place(0, at + Vec2{-0.88f, 0});
  Place(1, at + Vec2{0.88f, 0});
  for (int slot : {0, 1}) {
    SumoPlayer& w = *Wrestler(slot);
    Collision2D touch;
    touch.gameObject = ice.get();
    touch.contacts.push_back({});
    touch.contacts[0].point = at + Vec2{slot == 0 ? -0.38f : 0.38f, 0};
    w.OnCollisionEnter2D(touch);
  }
  EXPECT_LT(Wrestler(0)->body->velocity().x, -5) << "red, first, thrown back";
  EXPECT_EQ(Wrestler(1)->body->velocity().x, 0) << "blue touched a block already gone";
  Frame();
  EXPECT_FALSE(ice);
}

// Each player's button: both keys of its keyboard set, its gamepad's action button, and a touch
// on its corner's ring, each held to charge and let go to turn.
TEST_F(SumoRulesTest, EveryPlayerChargesWithItsKeysItsGamepadAndItsRing) {
  StartSumo({.playerNumers = 4});
  RunToStart();
  InputState& input = engine().input();
  for (int slot = 0; slot < 4; ++slot) {
    SCOPED_TRACE(slot);
    SumoPlayer& w = *Wrestler(slot);
    const KeyboardSet& keys = kKeyboardSets[slot];
    for (const char* key : {keys.action1, keys.action2}) {
      input.KeyDown(key);
      Frames(2);
      EXPECT_FALSE(w.IsRotation) << key;
      input.KeyUp(key);
      Frames(2);
      EXPECT_TRUE(w.IsRotation) << key;
    }
    input.SetGamepadAction(slot, true);
    Frames(2);
    EXPECT_FALSE(w.IsRotation) << "gamepad";
    input.SetGamepadAction(slot, false);
    Frames(2);
    EXPECT_TRUE(w.IsRotation) << "gamepad";

    GameObject* corner = GameObject::Find("PlayerJoystick" + std::to_string(slot + 1));
    ASSERT_NE(corner, nullptr);
    const ScreenRect ring = corner->GetComponent<RectTransform>()->screenRect();
    input.PointerDown(slot + 1, ring.center());
    Frames(2);
    EXPECT_FALSE(w.IsRotation) << "touch";
    for (int other = 0; other < 4; ++other) {
      if (other != slot) {
        EXPECT_TRUE(Wrestler(other)->IsRotation) << "only its own wrestler, " << other;
      }
    }
    input.PointerUp(slot + 1, ring.center());
    Frames(2);
    EXPECT_TRUE(w.IsRotation) << "touch";
  }
}

}  // namespace
}  // namespace sg
