// The zone bot: it waits a second, runs at the ball inside its box, and holds its line when the
// ball drops below its zone.
#include <gtest/gtest.h>

#include "party/minigames/soccer/ai_script.h"
#include "party/soccer/soccer_fixture.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/physics2d/circle_collider2d.h"
#include "platform/physics2d/rigidbody2d.h"

namespace sg {
namespace {

// Describes a box by four child marks in the order up, down, left, right. Each mark carries the
// one coordinate its edge needs and 0 for the other: (3, -3, 2, 5.5) gives (0, 3), (0, -3), (2, 0)
// and (5.5, 0).
GameObject* Holder(const char* name, float up, float down, float left, float right) {
  GameObject* holder = GameObject::Create(name);
  const Vec2 marks[] = {{0, up}, {0, down}, {left, 0}, {right, 0}};
  for (const Vec2& m : marks)
    GameObject::Create("Mark", holder)->transform().SetPosition({m, 0});
  return holder;
}

// Adds one hand-built keeper at (4, 0) to a running two-player match. The keeper is created after
// the kick-off wait, so its own second of waiting begins when a test starts running frames.
class AiScriptTest : public testing::SoccerFixture {
 protected:
  void SetUp() override {
    StartSoccer(2);
    RunToKickOff();
    GameObject* keeper = GameObject::Create("Keeper");
    keeper->transform().SetPosition({4, 0, 0});
    body = keeper->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetFreezeRotation(true);
    keeper->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
    bot = keeper->AddComponent<AiScript>();
    // The references a scene would hold are filled in here, before the bot gets its first frame.
    bot->rb = body;
    bot->PlayerBoundaryHolder = Holder("KeeperBox", 3, -3, 2, 5.5f);
    // The zone ends at y -1 while the box reaches down to -3, so the ball can be below the zone
    // and still level with the box.
    bot->PuckBoundaryHolder = Holder("KeeperZone", 4, -1, 0, 6);
    bot->CheckTarget = Footballer(0);  // its Sense finds the ball
    ball = game().BallObject->GetComponent<Rigidbody2D>();
    game().match->onMovement = nullptr;
  }
  // Clears the velocity as well, or the ball would carry its earlier motion away from the chosen
  // spot.
  void PutBall(Vec2 at) {
    ball->SetPosition(at);
    ball->SetVelocity({});
  }

  Rigidbody2D* body = nullptr;
  Rigidbody2D* ball = nullptr;
  AiScript* bot = nullptr;
};

TEST_F(AiScriptTest, ItThinksOnlyASecondAfterItIsEnabledAndThenRunsAtTheBallInsideItsBox) {
  PutBall({0.5f, 2});
  RunSeconds(0.9);
  EXPECT_FALSE(bot->StartThink);
  EXPECT_NEAR(body->position().x, 4, 1e-3f) << "not yet";
  RunSeconds(2);
  EXPECT_TRUE(bot->StartThink);
  // The ball's x lies left of the box: the target is clamped to the box's left edge.
  EXPECT_NEAR(bot->targetPosition.x, 2, 1e-3f);
  EXPECT_NEAR(bot->targetPosition.y, 2, 0.2f);
  EXPECT_NEAR(body->position().x, 2, 0.1f);
}

TEST_F(AiScriptTest, BelowItsZoneItHoldsItsStartingLineNearTheBallsX) {
  RunSeconds(1.1);
  // At y -2.5 the ball is under the zone's lower mark of -1, which makes the bot fall back to its
  // line.
  PutBall({4.5f, -2.5f});
  RunSeconds(1.5);
  EXPECT_FALSE(bot->isFirstTimeInOpponentsHalf);
  EXPECT_NEAR(bot->targetPosition.y, 0, 1e-3f) << "its starting y";
  // The offset is read from the bot because the test knows just its range. With the ball at x 4.5
  // the sum lies between 3.5 and 5.5, inside the box, so clamping to the box could not change it.
  EXPECT_NEAR(bot->targetPosition.x, 4.5f + bot->offsetXFromTarget, 1e-3f);
  EXPECT_LE(bot->offsetXFromTarget, 1);
  EXPECT_GE(bot->offsetXFromTarget, -1);
  PutBall({4.5f, 2.5f});
  RunSeconds(0.1);
  EXPECT_TRUE(bot->isFirstTimeInOpponentsHalf) << "back in its zone";
}

TEST_F(AiScriptTest, EveryTriggerItEntersIsRetaggedField) {
  GameObject* zone = GameObject::Create("Zone");
  zone->SetTag("Finish");
  auto* box = zone->AddComponent<BoxCollider2D>();
  box->SetIsTrigger(true);
  // Calling the handler directly needs no contact between bodies and no physics step.
  bot->OnTriggerEnter2D(*box);
  EXPECT_EQ(zone->tag(), "Field");
}

}  // namespace
}  // namespace sg
