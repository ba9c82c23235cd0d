// One ninja in an empty room: when it wakes (gravity on for every part) and where a bot pushes
// its head.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "common/figure/ragdoll.h"
#include "party/minigames/common/target_finder_3d.h"
#include "party/minigames/ninja/ninja_game_controller.h"
#include "party/minigames/ninja/ninja_script.h"
#include "party/minigames/ninja/ninja_tags.h"
#include "party/minigames/ninja/scenes/ninja_builder.h"
#include "platform/core/game_object.h"
#include "platform/physics3d/box_collider.h"
#include "platform/physics3d/physics.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/ui/joystick.h"
#include "support/engine_fixture.h"

namespace sg::testing {
namespace {

// Every test gets a camera with the game's controller and an empty "Players" parent, under which
// Ninja() builds red's ninja. The raw pointers belong to the scene of the current engine, so they
// hold only until FreshEngine replaces it.
class NinjaScriptTest : public EngineFixture {
 protected:
  void SetUp() override {
    ninja_tags::DefineLayers();
    // Tests that need weightlessness clear this in their own body, because SetUp runs before it.
    Physics::SetGravity({0, -9.81f, 0});
    GameObject* camera = GameObject::Create("Main Camera");
    controller = camera->AddComponent<NinjaGameController>();
    players = GameObject::Create("Players");
  }
  // Red's ninja at `at`, a bot or a human reading `stick`.
  NinjaScript* Ninja(Vec3 at, bool bot, Joystick* stick = nullptr) {
    NinjaScript* ninja = ninja_scene::BuildNinja(*players, 0, *controller, stick);
    ninja->transform().SetPosition(at);
    // The bot flag is set before the first frame runs, so the ninja's first update already finds
    // it.
    ninja->IsAIPlayer = bot;
    Frame();  // it goes limp on its first frame
    return ninja;
  }
  // A still body part of the blue team: what a bot's sensor looks for.
  void BlueTarget(Vec3 at) {
    GameObject* target = GameObject::Create("BluePart");
    target->SetLayer(ninja_tags::kTeamLayer0 + 1);
    target->SetTag(ninja_tags::kTeam[1]);
    target->transform().SetPosition(at);
    // With a collider but no rigidbody the target can be sensed, yet neither gravity nor a hit
    // moves it.
    target->AddComponent<BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
  }
  static int PartsWithGravity(const NinjaScript& ninja) {
    int n = 0;
    // A part whose body is gone counts as having no gravity.
    for (const Ref<Rigidbody>& body : ninja.rbArray)
      n += body && body->useGravity() ? 1 : 0;
    return n;
  }
  static Vec3 HeadAt(const NinjaScript& ninja) { return ninja.Head->transform().position(); }

  // Lets one test run several cases in separate worlds. The old engine goes before the new one is
  // made, and SetUp runs again because controller and players pointed into the old scene. That
  // also puts gravity back to -9.81, and a ninja built earlier must not be used any more.
  void FreshEngine() {
    engine_.reset();
    EngineConfig config;
    config.seed = 7;
    engine_ = std::make_unique<Engine>(std::move(config));
    SetUp();
  }

  NinjaGameController* controller = nullptr;
  GameObject* players = nullptr;
};

TEST_F(NinjaScriptTest, ABotFloatsWeightlessUntilTheMatchLetsItMove) {
  NinjaScript* bot = Ninja({0, 20, 0}, true);
  ASSERT_EQ(bot->rbArray.size(), size_t(figure::kJointCount));
  EXPECT_EQ(PartsWithGravity(*bot), 0);
  const float y = HeadAt(*bot).y;
  RunSeconds(1);
  // A free fall of 1 s would cover about 4.9 units, so a tolerance of 0.3 tells floating from
  // falling.
  EXPECT_NEAR(HeadAt(*bot).y, y, 0.3f) << "no fall before the start";
  bot->IsSMove = true;
  Frame();
  EXPECT_TRUE(bot->UseGravity);
  EXPECT_EQ(PartsWithGravity(*bot), figure::kJointCount);
}

TEST_F(NinjaScriptTest, AHumanWakesAtItsFirstDiagonalAndNotBefore) {
  GameObject* corner = GameObject::Create("PlayerJoystick1");
  auto* stick = corner->AddComponent<Joystick>();
  stick->player = 0;
  NinjaScript* human = Ninja({0, 20, 0}, false, stick);
  human->IsSMove = true;
  const Vec3 start = HeadAt(*human);
  // Each direction leaves one axis at zero. The four pushes last 1.2 s together, time enough to
  // fall about 7 units if gravity were on.
  for (const Vec2 straight : {Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, 0}, Vec2{0, -1}}) {
    engine().input().SetScriptedAxes(0, straight);
    RunSeconds(0.3);
    EXPECT_FALSE(human->isReady) << straight.x << ", " << straight.y;
  }
  EXPECT_EQ(PartsWithGravity(*human), 0);
  EXPECT_LT((HeadAt(*human) - start).Length(), 0.5f) << "it cannot push before it wakes";

  engine().input().SetScriptedAxes(0, {0.7f, 0.7f});
  Frame();
  EXPECT_TRUE(human->isReady);
  EXPECT_EQ(PartsWithGravity(*human), figure::kJointCount);
  engine().input().SetScriptedAxes(0, {1, 0});
  RunSeconds(0.5);
  // Gravity pulls only along y, so a gain in x has to come from the push.
  EXPECT_GT(HeadAt(*human).x, start.x + 0.3f) << "awake, a straight push moves it";
}

// The head is pushed from where it is towards the target. A target left of the bot but right
// of the world's origin tells that apart from pushing along the target's position vector.
TEST_F(NinjaScriptTest, ABotPushesItsHeadFromItselfTowardsItsTarget) {
  Physics::SetGravity({0, 0, 0});
  struct Case {
    Vec3 bot;
    Vec3 target;
    float dx;  // the sign the head's x must take
  };
  // In the third case the way to the target is 2 - 6 = -4, downwards, while the target's position
  // vector (0, 2) points up.
  const Case cases[] = {
      {{8, 10, 0}, {4, 10, 0}, -1}, {{-8, 10, 0}, {-4, 10, 0}, 1}, {{0, 6, 0}, {0, 2, 0}, 0}};
  for (const Case& c : cases) {
    FreshEngine();
    // FreshEngine has just restored gravity. Left on, it would drop the bot about 0.8 units in 0.4
    // s, and the case with the target below would pass without a push.
    Physics::SetGravity({0, 0, 0});
    BlueTarget(c.target);
    NinjaScript* bot = Ninja(c.bot, true);
    bot->CheckTarget->checkRadius = 10;
    bot->IsSMove = true;
    const Vec3 start = HeadAt(*bot);
    RunSeconds(0.4);
    ASSERT_TRUE(bot->Puck) << "its sensor finds the blue part";
    const Vec3 moved = HeadAt(*bot) - start;
    // Multiplying by the sign lets one check serve both sides: a move of -0.5 with dx -1 gives
    // 0.5.
    if (c.dx != 0) {
      EXPECT_GT(moved.x * c.dx, 0.3f) << "from x " << c.bot.x;
    } else {
      EXPECT_LT(moved.y, -0.3f) << "straight down to a target below";
      EXPECT_LT(std::abs(moved.x), 0.2f);
    }
  }
}

TEST_F(NinjaScriptTest, ABotGoesForABoxNearerThanAnyNinja) {
  Physics::SetGravity({0, 0, 0});
  BlueTarget({-4, 10, 0});
  GameObject* box = GameObject::Create("Point1");
  box->SetTag(ninja_tags::kBox);
  box->SetLayer(ninja_tags::kBoxLayer);
  box->transform().SetPosition({2.5f, 10, 0});
  auto* trigger = box->AddComponent<BoxCollider>();
  trigger->SetIsTrigger(true);
  trigger->SetSize({0.8f, 0.8f, 1});
  // From (0, 9) the box is about 2.7 away and the blue part about 4.1. They lie on opposite sides,
  // so the sign of the head's move shows which one was chosen.
  NinjaScript* bot = Ninja({0, 9, 0}, true);
  bot->IsSMove = true;
  const Vec3 start = HeadAt(*bot);
  RunSeconds(0.3);
  EXPECT_EQ(bot->Puck.get(), box);
  EXPECT_GT(HeadAt(*bot).x, start.x + 0.2f) << "towards the box, away from the blue part";
}

TEST_F(NinjaScriptTest, ABotWithNothingInSightPushesInARandomDirectionThatChanges) {
  Physics::SetGravity({0, 0, 0});
  NinjaScript* bot = Ninja({0, 10, 0}, true);
  EXPECT_GE(bot->NeedTime, 0.5f);
  EXPECT_LE(bot->NeedTime, 1.5f);
  bot->IsSMove = true;
  const Vec3 first = bot->RandomVector;
  EXPECT_EQ(first.z, 0);
  // The duration is worked out before the run, since NeedTime is replaced during it. Later pushes
  // last at least 1 s, so the extra 0.1 s reaches the second push but not a third.
  RunSeconds(bot->NeedTime + 0.1);
  EXPECT_NE(bot->RandomVector, first) << "a new push once its time is up";
  EXPECT_GE(bot->NeedTime, 1.0f) << "later pushes last 1 to 2 s";
  EXPECT_LE(bot->NeedTime, 2.0f);
  EXPECT_FALSE(bot->Puck);
}

}  // namespace
}  // namespace sg::testing
