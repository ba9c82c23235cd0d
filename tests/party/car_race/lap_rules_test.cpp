/*
 * Checks when a trip round the track is counted as a lap, and what else a trigger crossing changes
 * on a car. The fixture starts four idle human cars and waits for the green light. Each test then
 * calls the trigger handler through Cross or CompleteLap, so the order of crossings is exact and
 * does not depend on driving. The results are read straight from the participant's counters, its
 * label, its flash body or its speed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "party/car_race/race_fixture.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/ui/text.h"

namespace sg {
namespace {

class LapRulesTest : public testing::RaceFixture {
 protected:
  // Four idle human cars (no input): nothing moves unless a test says so.
  void SetUp() override {
    RaceFixture::SetUp();
    StartRace("RaceMap1", {4, 0, 0, false, false});
    RunToGreenLight();
  }
};

TEST_F(LapRulesTest, OnlyALapThroughAllThreeCheckpointsCounts) {
  struct Case {
    const char* what;
    std::vector<std::string> crossings;
    int laps;
    int trackCont;  // after the crossings
  };
  // The fourth row shows the rule on order: after Track1, Track2, Track1 the count is back at 1,
  // so Track3 does not follow on, and the Finish adds no lap and leaves TrackCont at 0.
  const Case cases[] = {
      {"a full lap", {"Track1", "Track2", "Track3", "Finish"}, 1, 0},
      {"two laps",
       {"Track1", "Track2", "Track3", "Finish", "Track1", "Track2", "Track3", "Finish"},
       2,
       0},
      {"backwards over the finish", {"Finish", "Track3", "Track2", "Track1", "Finish"}, 0, 0},
      {"Track1 again mid-lap", {"Track1", "Track2", "Track1", "Track3", "Finish"}, 0, 0},
      {"Track1 again, then the lap",
       {"Track1", "Track2", "Track1", "Track2", "Track3", "Finish"},
       1,
       0},
      {"a checkpoint skipped", {"Track1", "Track3", "Finish"}, 0, 0},
      {"a checkpoint twice", {"Track1", "Track2", "Track2", "Track3", "Finish"}, 1, 0},
      {"the finish twice after a lap", {"Track1", "Track2", "Track3", "Finish", "Finish"}, 1, 0},
      {"a boost pad on the way", {"Track1", "SpeedUp1", "Track2", "Track3", "Finish"}, 1, 0},
      {"half a lap", {"Track1", "Track2"}, 0, 2},
      {"Track1 again restarts the count", {"Track1", "Track2", "Track3", "Track1"}, 0, 1},
  };
  int slot = 0;
  for (const Case& c : cases) {
    StartRace("RaceMap1", {4, 0, 0, false, false});
    RunToGreenLight();
    for (const std::string& trigger : c.crossings)
      Cross(slot, trigger);
    EXPECT_EQ(Participant(slot)->Laps, c.laps) << c.what;
    EXPECT_EQ(Participant(slot)->TrackCont, c.trackCont) << c.what;
    // Successive cases use successive cars, so the rules are tried on all four colours: case 0
    // uses slot 0, case 5 uses slot 1.
    slot = (slot + 1) % 4;
  }
}

TEST_F(LapRulesTest, ACountedLapUpdatesTheLabelAndFlashes) {
  RaceCar* red = Human(0);
  ASSERT_NE(red->LapsText.get(), nullptr);
  EXPECT_EQ(red->LapsText->text, "0/3");
  CompleteLap(0);
  EXPECT_EQ(red->LapsText->text, "1/3");
  EXPECT_TRUE(red->WhiteBody->activeSelf());
  // The samples fall at 0.2, 0.35 and 0.55 s after the lap, between the switching times, so one
  // frame more or less does not change the answer.
  RunSeconds(0.2);
  EXPECT_FALSE(red->WhiteBody->activeSelf());  // off after 0.15 s, on again at 0.3 s
  RunSeconds(0.15);
  EXPECT_TRUE(red->WhiteBody->activeSelf());
  RunSeconds(0.2);
  EXPECT_FALSE(red->WhiteBody->activeSelf());
}

TEST_F(LapRulesTest, NothingCountsBeforeTheStart) {
  StartRace("RaceMap1", {4, 0, 0, false, false});
  RunSeconds(0.5);  // the countdown runs; the cars may not move yet
  // Without this check the zeros below could not be put down to the countdown.
  ASSERT_FALSE(Participant(0)->IsSMove);
  CompleteLap(0);
  EXPECT_EQ(Participant(0)->Laps, 0);
  EXPECT_EQ(Participant(0)->TrackCont, 0);
}

TEST_F(LapRulesTest, ASpeedUpPadGivesAShortBoost) {
  RaceCar* red = Human(0);
  engine().input().SetScriptedAxes(0, {1, 0});
  RunSeconds(1);
  const float before = red->body->velocity().Length();
  Cross(0, "SpeedUp1");
  EXPECT_TRUE(red->IsBonus);
  RunSeconds(0.1);
  const float boosted = red->body->velocity().Length();
  // 0.1 s and 0.2 s make 0.3 s since the pad, past the end of the 0.2 s boost.
  RunSeconds(0.2);
  EXPECT_FALSE(red->IsBonus);
  EXPECT_GT(boosted, before + 3) << "the boost is 0.5 times the stick every frame for 0.2 s";
}

}  // namespace
}  // namespace sg
