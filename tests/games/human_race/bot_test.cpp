/*
 * Drives a bot's trigger handler by hand against a jump zone, with no physics step in between. The
 * controller draws a roll for each zone it enters and asks its runner to jump when the zone's
 * probability is at least that roll; the zone's tag and the runner's freeze flag can both stop it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "games/human_race/ai_character_controller.h"
#include "games/human_race/jump_trigger.h"
#include "platform/physics3d/box_collider.h"
#include "platform/random/random.h"
#include "support/engine_fixture.h"
#include "tests/games/human_race/runner_scene.h"

namespace sg {
namespace {

using testing::RunnerScene;

class BotTest : public testing::EngineFixture {};

TEST_F(BotTest, ABotJumpsWhenTheZonesProbabilityReachesItsRoll) {
  RunnerScene scene(-5, false);
  auto* bot = scene.runner->gameObject().AddComponent<AICharacterController>();
  const float slowed = scene.runner->moveSpeed;
  // The speed is read right after the controller is added, so any slow-down taken from the
  // runner's 5 has to be applied by then.
  EXPECT_GE(slowed, 5 - AICharacterController::kMaxSlowDown);
  EXPECT_LE(slowed, 5);
  GameObject* zoneObject = GameObject::Create("Zone");
  zoneObject->SetTag("Jump");
  auto* zone = zoneObject->AddComponent<JumpTrigger>();
  auto* collider = zoneObject->AddComponent<BoxCollider>();
  collider->SetIsTrigger(true);
  scene.runner->freeze = false;

  for (const int probability : {0, 30, 75, 100}) {
    zone->probability = probability;
    // The rolls the seeded generator will give, drawn the same way beforehand.
    Random::InitState(1234);
    std::vector<int> rolls;
    for (int i = 0; i < 200; ++i)
      rolls.push_back(Random::Range(0, 100));
    // Seeding again replays the same sequence, so the i-th zone entry must draw rolls[i]. One
    // extra draw inside the handler would shift every later roll.
    Random::InitState(1234);
    for (int i = 0; i < 200; ++i) {
      scene.runner->jump = false;
      // With the count at 0 a request leaves jump false and shows only as the count turning to 2,
      // which tells a request from a refusal.
      scene.runner->jumpCount = 0;
      bot->OnTriggerEnter(*collider);
      EXPECT_EQ(bot->myProbability, rolls[size_t(i)]);
      // Equality counts as a jump: a probability of 30 jumps on a roll of 30 but not on 31, and 0
      // still jumps on a roll of 0.
      const bool jumps = probability >= rolls[size_t(i)];
      EXPECT_EQ(scene.runner->jump, false) << "no jumps were left when it asked";
      EXPECT_EQ(scene.runner->jumpCount, jumps ? 2 : 0)
          << probability << " vs " << rolls[size_t(i)];
    }
  }
}

TEST_F(BotTest, AFrozenBotIgnoresItsZonesAndAnUntaggedZoneIsNoZone) {
  RunnerScene scene(-5, false);
  auto* bot = scene.runner->gameObject().AddComponent<AICharacterController>();
  GameObject* zoneObject = GameObject::Create("Zone");
  zoneObject->AddComponent<JumpTrigger>();
  auto* collider = zoneObject->AddComponent<BoxCollider>();
  bot->OnTriggerEnter(*collider);  // not tagged "Jump"
  EXPECT_FALSE(scene.runner->jump);
  zoneObject->SetTag("Jump");
  bot->OnTriggerEnter(*collider);  // tagged, but the runner is frozen at the start
  EXPECT_FALSE(scene.runner->jump);
  scene.runner->freeze = false;
  // Same zone and same tag as the call before, so only the cleared freeze flag can explain the
  // jump.
  bot->OnTriggerEnter(*collider);
  EXPECT_TRUE(scene.runner->jump);
}

}  // namespace
}  // namespace sg
