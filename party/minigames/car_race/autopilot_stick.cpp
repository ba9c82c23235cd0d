/*
 * Steers a human car by producing stick axes rather than turning or pushing it. FixedUpdate aims
 * at the current node, bends the aim when a feeler sees a car and stores the result, which RaceCar
 * reads through Axes. The collision callbacks raise and clear the stuck flag, and Update counts
 * the wait, then moves both curnode and the car back.
 */
#include "party/minigames/car_race/autopilot_stick.h"

#include <cmath>

#include "party/minigames/car_race/race_car.h"
#include "party/minigames/car_race/race_feelers.h"
#include "party/minigames/car_race/race_game_controller.h"
#include "party/minigames/car_race/race_tags.h"
#include "party/minigames/car_race/race_waypoints.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/collision2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/time/time.h"

namespace sg {

namespace {
// The bots' feeler set-up (AIcarScript's defaults), measured from a human car's front (its up).
constexpr Vec2 kSensorPos{0.4f, 0};
constexpr float kSideOffset = 0.2f;
constexpr float kFeelerLength = 0.5f;

}  // namespace

void AutopilotStick::Start() {
  nodes = RaceWaypoints::Collect(Path.get());
  if (layerMask == 0)
    layerMask = RaceFeelers::DefaultLayerMask();
  if (!car)
    car = gameObject().GetComponent<RaceCar>();
}

void AutopilotStick::FixedUpdate() {
  // With no node to aim at the stick is released, so the car holds its heading.
  if (nodes.empty() || !nodes[size_t(curnode)]) {
    axes_ = {};
    return;
  }
  const Vec2 position = transform().position().xy();
  const Vec2 toNode = nodes[size_t(curnode)]->transform().position().xy() - position;
  const Vec2 forward = transform().up().xy();
  // The front is the local up here, so left is the reverse of the local right.
  const Vec2 left = -transform().right().xy();
  thread_local std::vector<RaceFeelers::OtherCar> others;
  // Without a controller Sense gets null and casts its rays; the shared buffer could still hold
  // cars from another caller.
  const bool knowsCars = car && car->RGC;
  if (knowsCars)
    car->RGC->OtherCars(car->gameObject(), others);
  const RaceFeelers::Result felt =
      RaceFeelers::Sense(position, forward, left, kSensorPos, kSideOffset, kFeelerLength, layerMask,
                         knowsCars ? &others : nullptr);
  float bearing = std::atan2(toNode.y, toNode.x);
  if (felt.avoiding)
    bearing *= felt.multiplier;
  // Cosine and sine keep the stick at full deflection whatever the multiplier: a bearing of 0.5
  // rad with one feeler becomes 1.5, giving axes of about (0.07, 1.00).
  axes_ = {std::cos(bearing), std::sin(bearing)};
  if (toNode.Length() < RaceWaypoints::kReachDistance)
    curnode = RaceWaypoints::Next(curnode, int(nodes.size()));
}

void AutopilotStick::Update() {
  if (!IsRestartTimer)
    return;
  Restarttimer += Time::deltaTime();
  if (Restarttimer < RaceWaypoints::kStuckSeconds || nodes.empty())
    return;
  Restarttimer = 0;
  curnode = RaceWaypoints::StepBack(curnode, int(nodes.size()));
  if (car && car->body && nodes[size_t(curnode)]) {
    car->body->SetPosition(nodes[size_t(curnode)]->transform().position().xy());
    car->Flash();
  }
}

void AutopilotStick::OnCollisionStay2D(const Collision2D& collision) {
  if (RaceFeelers::TouchesCar(collision) && car && car->IsSMove &&
      car->MoveSpeed < RaceWaypoints::kStuckSpeed)
    IsRestartTimer = true;
}

void AutopilotStick::OnCollisionExit2D(const Collision2D& collision) {
  if (!RaceFeelers::TouchesCar(collision))
    return;
  IsRestartTimer = false;
  Restarttimer = 0;
}

}  // namespace sg
