/*
 * Turns stick axes into a human car's movement: FixedUpdate pushes the body and records speed and
 * rotation, while Update faces the car along the stick or puts the recorded rotation back.
 */
#include "party/minigames/car_race/race_car.h"

#include <cmath>
#include <string>

#include "party/minigames/car_race/car_stick.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"

namespace sg {

namespace {
constexpr float kTurnRate = 5;         // slerp factor per second
constexpr float kBoostImpulse = 0.5f;  // times the stick, every frame of the boost
}  // namespace

Vec2 RaceCar::Axes() const {
  return stick ? stick->Axes() : Vec2{};
}

void RaceCar::Start() {
  ShowLaps();
}

void RaceCar::ShowLaps() {
  if (LapsText)
    LapsText->text = std::to_string(Laps) + "/" + std::to_string(kLapsToWin);
}

void RaceCar::FixedUpdate() {
  if (!body)
    return;
  if (IsSMove && MoveSpeed <= kSpeedCap)
    body->AddForce(Axes() * speed);
  // Read after the push, so the cap above tests the speed of the step before.
  MoveSpeed = body->velocity().Length();
  LastRotation = transform().rotation();
}

void RaceCar::Update() {
  UpdateEngineSound();
  const Vec2 axes = Axes();
  if ((axes.x == 0 && axes.y == 0) || !IsSMove) {
    transform().SetRotation(LastRotation);
    ShowDriving(false);
  } else {
    ShowDriving(true);
    // Rotation 0 faces up, hence the swapped arguments: stick (1, 0) gives -90 degrees, which
    // faces right, and (0, 1) gives 0.
    TurnTowards(std::atan2(-axes.x, axes.y) * kRad2Deg, Time::deltaTime() * kTurnRate);
  }
  UpdateBoost(axes * kBoostImpulse);
}

}  // namespace sg
