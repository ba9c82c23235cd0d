#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "party/car_race/race_fixture.h"
#include "party/minigames/car_race/race_feelers.h"
#include "party/minigames/car_race/race_game_controller.h"
#include "party/minigames/car_race/race_tags.h"
#include "party/minigames/car_race/race_waypoints.h"
#include "party/minigames/car_race/tracks/race_tracks.h"
#include "party/minigames/car_race/tracks/track_path.h"
#include "party/support/slot_indices.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/time/time.h"

namespace sg {
namespace {

using namespace testing::slots;

// Three idle humans (red, blue, green) and one bot, yellow, which starts behind blue.
class AIcarTest : public testing::RaceFixture {
 protected:
  void SetUp() override {
    RaceFixture::SetUp();
    StartRace("RaceMap1", {3, 1, 0, false, false});
  }
  Vec2 At(int slot) { return Car(slot)->transform().position().xy(); }
  Vec2 NodeAt(AIcarScript* bot, int node) {
    return bot->nodes[size_t(node)]->transform().position().xy();
  }
};

TEST_F(AIcarTest, AStuckBotGoesBackTwoWaypointsAndRacesOn) {
  AIcarScript* bot = Bot(kYellow);
  ASSERT_NE(bot, nullptr);
  // Yellow wedged against blue, which does not move either.
  Human(kBlue)->body->SetBodyType(RigidbodyType2D::kStatic);
  Human(kBlue)->body->SetPosition(At(kYellow) + Vec2{0.45f, 0});
  bot->body->SetConstraints(kFreezePosition);
  RunToGreenLight();
  ASSERT_EQ(bot->curnode, 0);
  const int count = int(bot->nodes.size());

  double touching = -1;
  while (bot->curnode == 0 && Time::time() < 8) {
    Frame();
    if (touching < 0 && bot->IsRestartTimer)
      touching = Time::time();
  }
  ASSERT_GE(touching, 0) << "the bot never noticed it was stuck";
  EXPECT_NEAR(Time::time() - touching, 2.5, 0.1);
  EXPECT_EQ(bot->curnode, count - 2) << "two waypoints back, round the start of the loop";
  EXPECT_LT(Vec2::Distance(At(kYellow), NodeAt(bot, count - 2)), 0.05f) << "put on that waypoint";
  EXPECT_TRUE(bot->WhiteBody->activeSelf()) << "and it flashes";

  // From there it follows the loop again.
  bot->body->SetConstraints(kConstraintsNone);
  const TrackPath path = TrackPath::Build(*FindRaceTrack("RaceMap1"));
  RunSeconds(1.5);
  EXPECT_TRUE(bot->curnode == count - 1 || (bot->curnode >= 0 && bot->curnode <= 3))
      << "on to the next waypoints, not " << bot->curnode;
  EXPECT_LT(path.DistanceTo(At(kYellow)), 0.6f) << "on its path";
}

TEST_F(AIcarTest, TheFeelersSeeCarsThroughTheTracksTriggersButNotWalls) {
  Frame();
  AIcarScript* bot = Bot(kYellow);
  const Vec2 p = At(kYellow);
  ASSERT_NEAR(bot->transform().right().x, 1, 1e-3) << "the bot faces +x on the start straight";
  // Green parked ahead to the left, within reach of the left feeler only, with the finish
  // line's trigger lying across the feeler in front of it.
  RaceCar* green = Human(kGreen);
  green->body->SetPosition(p + Vec2{1.02f, 0.5f});
  green->body->SetRotation(0);
  GameObject* finish = GameObject::Find("Finish");
  finish->transform().SetPosition({p + Vec2{0.62f, 0.3f}, 0});
  finish->transform().SetEulerAngles({0, 0, 0});
  Frames(3);
  EXPECT_TRUE(bot->avoiding);
  // The same object, no longer tagged as a car: nothing to avoid.
  GameObject& wheels = green->transform().Find("Wheels")->gameObject();
  wheels.SetTag("Untagged");
  Frames(3);
  EXPECT_FALSE(bot->avoiding);
  wheels.SetTag("Wheels");
  green->body->SetPosition(p + Vec2{1.02f, -3});
  Frames(3);
  EXPECT_FALSE(bot->avoiding) << "out of reach";
}

TEST_F(AIcarTest, ABotFollowsTheWaypointsRoundTheLap) {
  AIcarScript* bot = Bot(kYellow);
  RunToGreenLight();
  int advanced = 0, last = bot->curnode;
  for (int f = 0; f < 60 * 25; ++f) {
    Frame();
    if (bot->curnode != last) {
      EXPECT_EQ(bot->curnode, RaceWaypoints::Next(last, int(bot->nodes.size())));
      last = bot->curnode;
      ++advanced;
    }
  }
  EXPECT_GE(advanced, int(bot->nodes.size())) << "a whole lap of waypoints in 25 s";
  EXPECT_EQ(bot->Laps, 1);
}

// The feelers skip their rays when no other car is near or a feeler crosses no car: with another
// car parked all round a bot, near and far, at every heading, the answer is the one the rays give.
TEST_F(AIcarTest, FeelersThatKnowWhereTheCarsAreAnswerAsTheRaysDo) {
  Frame();
  AIcarScript* bot = Bot(kYellow);
  RaceCar* green = Human(kGreen);
  const Vec2 p = At(kYellow);
  int seen = 0;
  for (float distance : {0.5f, 0.8f, 1.0f, 1.3f, 1.8f, 2.6f}) {
    for (int angle = 0; angle < 360; angle += 15) {
      const float a = float(angle) * kDeg2Rad;
      green->body->SetPosition(p + Vec2{std::cos(a), std::sin(a)} * distance);
      green->body->SetRotation(float(angle * 7 % 360));
      Frames(1);
      const Vec2 at = bot->transform().position().xy();
      const Vec2 forward = bot->transform().right().xy(), left = bot->transform().up().xy();
      const Vec2 sensor{bot->frontSensorPos.x, bot->frontSensorPos.y};
      std::vector<RaceFeelers::OtherCar> others;
      bot->RGC->OtherCars(bot->gameObject(), others);
      const auto rays = RaceFeelers::Sense(at, forward, left, sensor, bot->FrontSideSensorPosition,
                                           bot->SensorLenght, bot->layerMask);
      const auto quick = RaceFeelers::Sense(at, forward, left, sensor, bot->FrontSideSensorPosition,
                                            bot->SensorLenght, bot->layerMask, &others);
      EXPECT_EQ(quick.avoiding, rays.avoiding) << distance << " at " << angle;
      EXPECT_EQ(quick.multiplier, rays.multiplier) << distance << " at " << angle;
      seen += rays.avoiding ? 1 : 0;
    }
  }
  EXPECT_GT(seen, 3) << "some placings lie in a feeler's way";
  // The list holds the other cars, where their bodies are with their "Wheels" colliders, and
  // not the bot itself.
  std::vector<RaceFeelers::OtherCar> others;
  bot->RGC->OtherCars(bot->gameObject(), others);
  const auto has = [&](const RaceParticipant& car) {
    return std::any_of(others.begin(), others.end(), [&](const RaceFeelers::OtherCar& other) {
      return other.position == car.body->position() && other.wheels == car.wheels.get() &&
             other.wheels->CompareTag(race_tags::kWheels);
    });
  };
  EXPECT_TRUE(has(*green));
  EXPECT_TRUE(has(*Human(kRed)));
  EXPECT_FALSE(has(*bot));
  // A car switched off has no collider in the world: it is left out, and back when switched on.
  green->gameObject().SetActive(false);
  bot->RGC->OtherCars(bot->gameObject(), others);
  EXPECT_FALSE(has(*green));
  EXPECT_TRUE(has(*Human(kRed)));
  green->gameObject().SetActive(true);
  bot->RGC->OtherCars(bot->gameObject(), others);
  EXPECT_TRUE(has(*green));
}

}  // namespace
}  // namespace sg
