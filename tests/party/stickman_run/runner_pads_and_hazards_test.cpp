// Speed pads and hazards on a small course.
#include <gtest/gtest.h>

#include <string>

#include "party/minigames/stickman_run/courses/course_data.h"
#include "party/stickman_run/run_lab.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "shell/settings/options_intro.h"

namespace sg {
namespace {

using testing::RunLab;

class RunnerPadsAndHazardsTest : public RunLab {};

// On a pad the runner is weightless for 0.35 s, pushed forward far faster than it runs, leaves
// translucent after-images; then it stops dead and falls again.
TEST_F(RunnerPadsAndHazardsTest, APadGivesAWeightlessDashThatStopsDead) {
  course.pads = {{4, Side::kFloor}};
  Load({{.slot = 0, .x = 0}});
  PlayerScript& red = *Runner(0);
  red.IsSMove = true;
  ASSERT_TRUE(RunUntil([&] { return red.IsSpeedUp == 1; }, 2));
  const float startX = red.transform().position().x;
  EXPECT_FLOAT_EQ(red.rb->gravityScale(), 0);
  EXPECT_FLOAT_EQ(red.MyGravety, 2);
  Frames(6);
  EXPECT_GT(Count("AfterImage(Clone)"), 2);
  const Color trail = red.MyColor;
  EXPECT_NEAR(trail.a, 0.15f, 1e-4);
  ASSERT_TRUE(RunUntil([&] { return red.IsSpeedUp == 0; }, 0.5));
  const float dashed = red.transform().position().x - startX;
  EXPECT_GT(dashed, 3.0f) << "running alone would cover 1.6 in 0.35 s";
  EXPECT_FLOAT_EQ(red.rb->gravityScale(), 2);
  EXPECT_NEAR(red.rb->velocity().x, 0, 1e-3) << "stops dead";
}

// Two pads in a row: the second one restarts the dash but the runner's own gravity comes back
// at its end (it does not stay weightless for ever).
TEST_F(RunnerPadsAndHazardsTest, ASecondPadDuringADashKeepsTheRunnersGravity) {
  course.pads = {{4, Side::kCeiling}, {7, Side::kCeiling}};
  Load({{.slot = 0, .x = 0, .ceiling = true}});
  PlayerScript& red = *Runner(0);
  red.IsSMove = true;
  ASSERT_TRUE(RunUntil([&] { return red.IsSpeedUp == 1; }, 2));
  ASSERT_TRUE(RunUntil([&] { return red.transform().position().x > 7.2f; }, 0.5));
  ASSERT_TRUE(RunUntil([&] { return red.IsSpeedUp == 0; }, 1));
  EXPECT_FLOAT_EQ(red.rb->gravityScale(), -2) << "back on the ceiling's pull";
}

// Saws ("Finish") and spikes ("Track1") kill: as solid objects they vibrate, a "Finish" trigger
// does not. The runner is gone and a death effect stays with what it hit.
TEST_F(RunnerPadsAndHazardsTest, SawsAndSpikesKillAndOnlySolidOnesVibrate) {
  struct Case {
    const char* what;
    bool trigger;
    bool vibrates;
  } cases[] = {{"saw", false, true}, {"spikes", false, true}, {"saw trigger", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    course.saws.clear();
    course.spikes.clear();
    if (std::string(c.what) == "spikes")
      course.spikes = {{5, 2, Side::kFloor}};
    else
      course.saws = {{5.5f, -3.2f, 0.9f, 300}};
    Load({{.slot = 0, .x = 0}});
    auto* settings = GameObject::FindObjectOfType<OptionsIntro>();
    GameObject* hazard = GameObject::Find(std::string(c.what) == "spikes" ? "Spikes" : "Saw");
    ASSERT_NE(hazard, nullptr);
    if (c.trigger)
      hazard->GetComponent<Collider2D>()->SetIsTrigger(true);
    ASSERT_NE(settings, nullptr);
    const int vibrationsBefore = settings->vibrateCount;
    Runner(0)->IsSMove = true;
    ASSERT_TRUE(RunUntil([&] { return Runner(0) == nullptr; }, 3));
    EXPECT_EQ(settings->vibrateCount - vibrationsBefore, c.vibrates ? 1 : 0);
    Frame();
    GameObject* effect = GameObject::Find("DeathEffect(Clone)");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform().parent(), &hazard->transform());
  }
}

// Two hazards in the same step: the runner dies once, so a tournament race counts it once.
TEST_F(RunnerPadsAndHazardsTest, ARunnerDiesOnceWhateverItTouches) {
  Load({{.slot = 2, .x = 0}}, /*tournament=*/true);
  PlayerScript& green = *Runner(2);
  GameObject* saw = GameObject::Create("Saw");
  GameObject* spikes = GameObject::Create("Spikes");
  green.Die(saw, true);
  green.Die(spikes, true);
  green.Finish();
  Frame();
  RunGameController& run = controller();
  EXPECT_EQ(run.NamesLuser, std::vector<std::string>{"PlayerGreen"});
  EXPECT_TRUE(run.NamesWinner.empty()) << "a dead runner does not finish";
  EXPECT_EQ(run.TournamentPlayerCount, 1);
}

// The finish line: the runner is in, with its stars, and the race knows its name.
TEST_F(RunnerPadsAndHazardsTest, TheFinishLineTakesTheRunnerIn) {
  course.finishX = 6;
  Load({{.slot = 3, .x = 0}}, /*tournament=*/true);
  Runner(3)->IsSMove = true;
  ASSERT_TRUE(RunUntil([&] { return Runner(3) == nullptr; }, 3));
  RunGameController& run = controller();
  EXPECT_EQ(run.FinishName, "PlayerYellow");
  EXPECT_EQ(run.names, std::vector<std::string>{"PlayerYellow"});
  EXPECT_EQ(run.NamesWinner, std::vector<std::string>{"PlayerYellow"});
  EXPECT_FALSE(run.IsStart) << "the camera stops at the first finisher";
  EXPECT_NE(GameObject::Find("FinishStars(Clone)"), nullptr);
}

}  // namespace
}  // namespace sg
