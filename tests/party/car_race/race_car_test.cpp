/*
 * Drives the cars with scripted axes, keys, the autopilot and an on-screen stick, and checks how
 * they steer, sound and collide. RaceCarTest begins with four human cars at the green light; tests
 * that need another set-up or a fresh state start the race again. Most place cars on the infield
 * first, so that walls and other cars do not disturb the measurement, then run frames and read the
 * body, transform, engine sound or animator. The last fixture leaves the race to its test, because
 * that one needs two cars.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "party/car_race/race_fixture.h"
#include "party/minigames/car_race/autopilot_stick.h"
#include "party/minigames/car_race/car_horn.h"
#include "party/minigames/car_race/player_stick.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/graphics/animator.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/time/time.h"
#include "platform/ui/rect_transform.h"

namespace sg {
namespace {

class RaceCarTest : public testing::RaceFixture {
 protected:
  void SetUp() override {
    RaceFixture::SetUp();
    StartRace("RaceMap1", {4, 0, 0, false, false});
    RunToGreenLight();
  }
  void Stick(int slot, Vec2 axes) { engine().input().SetScriptedAxes(slot, axes); }
  // Puts the cars on the oval's infield (x within ±6.5, y within ±3.7 inside the walls), clear of
  // the walls and of each other: slot k at (-6 + 4k, y).
  void ParkOnTheInfield(float y = -1) {
    // The slots land at x = -6, -2, 2 and 6. Colours that are not in the race, or are being
    // destroyed, are skipped.
    for (int slot = 0; slot < 4; ++slot) {
      if (Car(slot) != nullptr)
        Human(slot)->body->SetPosition({-6 + 4.0f * float(slot), y});
    }
    Frame();
  }
  // Round a circle on the infield: the stick turns at `rate` radians per second.
  void DriveInCircles(float seconds, float rate = 1.1f) {
    // Time is counted in frames at 60 per second: 1.2 s gives 72 frames. At the default rate a
    // full circle takes 2π / 1.1, about 5.7 s.
    for (int i = 0; i < int(seconds * 60); ++i) {
      angle_ += rate / 60;
      Stick(0, {std::cos(angle_), std::sin(angle_)});
      Frame();
    }
  }
  // The stick's angle in radians, kept between calls so that a second DriveInCircles carries on
  // round the circle instead of jerking the stick back to the right.
  float angle_ = 0;
  // The direction the human car's nose points (its local up).
  Vec2 Nose(int slot) { return Car(slot)->transform().up().xy(); }
  // This angle wraps round, so compare two headings with DeltaAngle and not by subtracting them.
  float Heading(int slot) { return Car(slot)->transform().eulerAngles().z; }
};

TEST_F(RaceCarTest, TheCarTurnsToFaceTheStick) {
  const Vec2 sticks[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {0.6f, -0.8f}};
  for (Vec2 stick : sticks) {
    // A new race for each direction, so the heading reached in the last case does not help or
    // hinder this one.
    StartRace("RaceMap1", {4, 0, 0, false, false});
    RunToGreenLight();
    ParkOnTheInfield(0);
    Stick(0, stick);
    RunSeconds(1.5);
    const Vec2 nose = Nose(0);
    // For unit vectors a dot product above 0.99 means within about 8 degrees. The velocity is
    // allowed about 26 degrees (0.9), as it may lag behind the nose.
    EXPECT_GT(Vec2::Dot(nose, stick.Normalized()), 0.99f) << stick.x << "," << stick.y;
    const Vec2 velocity = Human(0)->body->velocity();
    EXPECT_GT(Vec2::Dot(velocity.Normalized(), stick.Normalized()), 0.9f) << "pushed that way too";
  }
}

TEST_F(RaceCarTest, AReleasedStickKeepsTheHeadingWhileTheCarRollsOn) {
  ParkOnTheInfield();
  Stick(0, {1, 0.3f});
  RunSeconds(1.2);
  Stick(0, {0, 0});
  // One frame with the stick released comes first, so the heading recorded is the one the car has
  // to hold.
  Frame();
  const float heading = Heading(0);
  const Vec2 at = Car(0)->transform().position().xy();
  // A knock that would spin the car.
  Human(0)->body->SetAngularVelocity(400);
  RunSeconds(0.5);
  EXPECT_NEAR(DeltaAngle(Heading(0), heading), 0, 0.5f);
  EXPECT_GT(Vec2::Distance(Car(0)->transform().position().xy(), at), 0.3f) << "it rolls on";
  // The idle volume; a driven car plays at 0.2, as the next test checks.
  EXPECT_FLOAT_EQ(Human(0)->EngineSound->volume(), 0.05f);
  EXPECT_FALSE(Human(0)->animator->enabled()) << "the driving animation stops";
}

TEST_F(RaceCarTest, TheDriveStopsPushingAboveSpeedThree) {
  Human(0)->body->SetPosition({-6.5f, -3});
  Stick(0, {1, 1});  // a keyboard diagonal pushes hardest
  // A second to get up to speed before the peak is taken over the next 60 frames.
  RunSeconds(1);
  float fastest = 0;
  for (int i = 0; i < 60; ++i) {
    Frame();
    fastest = std::max(fastest, Human(0)->MoveSpeed);
  }
  // The lower bound shows that the car really reached the limit, the upper one leaves room for the
  // last push before the drive cuts out.
  EXPECT_GT(fastest, 2.8f);
  EXPECT_LT(fastest, 3.25f);
  EXPECT_FLOAT_EQ(Human(0)->EngineSound->volume(), 0.2f);
  EXPECT_TRUE(Human(0)->animator->enabled());
  EXPECT_EQ(Human(0)->animator->currentClip(), "RaceCarAnimation");
}

TEST_F(RaceCarTest, EachHumanDrivesWithItsOwnKeys) {
  struct Case {
    const char* key;
    int slot;
    Vec2 direction;
  };
  const Case cases[] = {
      {"D", 0, {1, 0}}, {"Left", 1, {-1, 0}}, {"I", 2, {0, 1}}, {"KP5", 3, {0, -1}}};
  for (const Case& c : cases) {
    StartRace("RaceMap1", {4, 0, 0, false, false});
    RunToGreenLight();
    ParkOnTheInfield();
    std::array<Vec2, 4> before;
    for (int slot = 0; slot < 4; ++slot)
      before[size_t(slot)] = Car(slot)->transform().position().xy();
    engine().input().KeyDown(c.key);
    RunSeconds(0.6);
    // Released before the next case, so that one key is down at a time.
    engine().input().KeyUp(c.key);
    for (int slot = 0; slot < 4; ++slot) {
      const Vec2 moved = Car(slot)->transform().position().xy() - before[size_t(slot)];
      if (slot == c.slot) {
        // The dot product takes only the part of the movement along the key's direction, so
        // sideways drift neither helps nor hurts. The other cars are held to their total movement.
        EXPECT_GT(Vec2::Dot(moved, c.direction), 0.3f) << c.key;
      } else {
        EXPECT_LT(moved.Length(), 0.05f) << c.key << " moved car " << slot;
      }
    }
  }
}

TEST_F(RaceCarTest, TheEnginePitchClimbsThroughThreeGearChanges) {
  RaceCar* car = Human(0);
  EXPECT_FLOAT_EQ(car->EngineSound->pitch(), car->minPitch);
  // Round and round the infield, so that nothing stops the car.
  car->body->SetPosition({0, -3});
  Frame();
  DriveInCircles(1);
  // After 1 s the SpeedTimer is still above the 1.7 at which a gear changes, so the pitch has
  // risen while the count is 0.
  const float early = car->EngineSound->pitch();
  EXPECT_GT(early, car->minPitch);
  EXPECT_EQ(car->SpeedCount, 0);
  DriveInCircles(1.2);  // SpeedTimer has fallen from 3.5 to 1.7: the first gear change
  EXPECT_EQ(car->SpeedCount, 1);
  // By now the car has driven 6.2 s in all, enough for the remaining two changes. The 2 s after
  // that would reveal a fourth.
  DriveInCircles(4);
  EXPECT_EQ(car->SpeedCount, 3) << "three gear changes, then it stays in top gear";
  DriveInCircles(2);
  EXPECT_EQ(car->SpeedCount, 3);
  EXPECT_NEAR(car->SpeedTimer, 1.7f, 0.02f);
  // The pitch rises with speed and with a smaller SpeedTimer: at speed 3 and timer 1.7 it is 3 /
  // 1.7, about 1.76, above minPitch.
  EXPECT_NEAR(car->EngineSound->pitch(), car->minPitch + car->MoveSpeed / car->SpeedTimer, 0.05f);
}

TEST_F(RaceCarTest, UnderTheAutopilotTheBotLogicHoldsTheStick) {
  StartRace("RaceMap1", {1, 0, 0, false, true});
  auto* pilot = Car(0)->GetComponent<AutopilotStick>();
  ASSERT_NE(pilot, nullptr);
  // Having the component is not enough: the car must also read its axes from it.
  EXPECT_EQ(Human(0)->stick.get(), pilot);
  RunToGreenLight();
  RunSeconds(8);
  EXPECT_GT(pilot->curnode, 3) << "it follows the waypoints";
  EXPECT_TRUE(Participant(0)->IsTrack1) << "and drives the lap";
}

TEST_F(RaceCarTest, BumpingAnotherCarSoundsAndAWallDoesNot) {
  ParkOnTheInfield();
  const AudioDevice& audio = AudioSystem::Get().device();
  // The contacts are looked up on the collider of the car's "Wheels" child, not on the car object
  // itself.
  Collider2D* red = Car(0)->transform().Find("Wheels")->gameObject().GetComponent<Collider2D>();
  Collider2D* blue = Car(1)->transform().Find("Wheels")->gameObject().GetComponent<Collider2D>();
  // Red drives into blue, parked 4 units to its right: both cars hear the bump.
  Stick(0, {1, 0});
  int before = audio.PlayingCount();
  // The count is taken again before each frame, so the comparison spans just the frame of contact
  // and the engines already playing cancel out. The time limit ends the loop if the cars miss each
  // other, and the assertion after it then fails.
  while (!red->IsTouching(*blue) && Time::time() < 6) {
    before = audio.PlayingCount();
    Frame();
  }
  ASSERT_TRUE(red->IsTouching(*blue));
  EXPECT_EQ(audio.PlayingCount(), before + 2);
  // Green drives into the infield's wall: no bump sound.
  Stick(0, {0, 0});
  RunSeconds(1);
  Stick(2, {0, -1});
  Collider2D* green = Car(2)->transform().Find("Wheels")->gameObject().GetComponent<Collider2D>();
  Collider2D* wall =
      GameObject::Find("WallLeft")->GetComponent<Collider2D>();  // the inside of the lap
  // The same frame-by-frame count as for the bump. The limit is later because Time::time() has run
  // on through the first part.
  while (!green->IsTouching(*wall) && Time::time() < 12) {
    before = audio.PlayingCount();
    Frame();
  }
  ASSERT_TRUE(green->IsTouching(*wall));
  EXPECT_EQ(audio.PlayingCount(), before);
}

TEST_F(RaceCarTest, AHornHonksForTheFirstCarOnly) {
  auto* horn = GameObject::Find("CarHorn1")->GetComponent<CarHorn>();
  Collider2D* checkpoint = GameObject::Find("Track2")->GetComponent<Collider2D>();
  // The handler is called by hand with a chosen collider, so the horn's filter is tested without
  // driving a car to it.
  horn->OnTriggerEnter2D(*checkpoint);
  EXPECT_FALSE(horn->IsHorn) << "only cars";
  Collider2D* wheels = Car(1)->transform().Find("Wheels")->gameObject().GetComponent<Collider2D>();
  horn->OnTriggerEnter2D(*wheels);
  EXPECT_TRUE(horn->IsHorn);
}

}  // namespace
}  // namespace sg

namespace sg {
namespace {

class OnScreenStickTest : public testing::RaceFixture {};

TEST_F(OnScreenStickTest, DraggingAHumansCornerStickSteersItsCar) {
  StartRace("RaceMap1", {2, 0, 0, false, false});
  RunToGreenLight();
  // The corner names count from 1 and the slots from 0, so PlayerJoystick2 belongs to slot 1.
  GameObject* corner = GameObject::Find("PlayerJoystick2");
  ASSERT_NE(corner, nullptr);
  const ScreenRect ring = corner->GetComponent<RectTransform>()->screenRect();
  const Vec2 centre = ring.center();
  engine().input().PointerDown(1, centre);
  // A frame between press and move lets the stick take the press at its centre before the drag
  // begins.
  Frame();
  // Half the ring's width to the right puts the pointer on the ring's edge, where the stick should
  // be near full deflection.
  engine().input().PointerMove(1, centre + Vec2{ring.size().x * 0.5f, 0});
  Frame();
  const Vec2 axes = Human(1)->stick->Axes();
  EXPECT_GT(axes.x, 0.9f);
  EXPECT_NEAR(axes.y, 0, 0.05f);
  // Player 1's stick is untouched by the other corner's drag.
  EXPECT_EQ(Human(0)->stick->Axes(), (Vec2{0, 0}));
  engine().input().PointerUp(1, centre);
  Frame();
  EXPECT_EQ(Human(1)->stick->Axes(), (Vec2{0, 0}));
}

}  // namespace
}  // namespace sg
