/*
 * Runs a bot car in two halves that share curnode. Each physics step senses, steers, pushes,
 * checks the waypoint and last records speed and rotation, so the speed cap works from the value
 * of the step before. The collision callbacks raise and clear the stuck flag, and Update, on frame
 * time, counts the wait and moves the car back. Start has to collect the nodes first.
 */
#include "party/minigames/car_race/ai_car_script.h"

#include <cmath>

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
constexpr float kAvoidTurnRate = 5;  // slerp factor per second
constexpr float kSteerTurnRate = 4;
constexpr float kBotBoostImpulse = 0.6f;

float BearingDegrees(Vec2 d) {
  return std::atan2(d.y, d.x) * kRad2Deg;
}

}  // namespace

void AIcarScript::Start() {
  nodes = RaceWaypoints::Collect(Path.get());
  if (layerMask == 0)
    layerMask = RaceFeelers::DefaultLayerMask();
}

// Without a current node this is a zero vector, which callers read as bearing 0 and distance 0.
Vec2 AIcarScript::ToWaypoint() const {
  if (curnode < 0 || curnode >= int(nodes.size()) || !nodes[size_t(curnode)])
    return {};
  return nodes[size_t(curnode)]->transform().position().xy() - transform().position().xy();
}

void AIcarScript::FixedUpdate() {
  Sensors();
  ApplySteer();
  Drive();
  CheckWaypointDistance();
  if (body)
    MoveSpeed = body->velocity().Length();
  LastRotation = transform().rotation();
}

void AIcarScript::Sensors() {
  thread_local std::vector<RaceFeelers::OtherCar> others;
  if (RGC)
    RGC->OtherCars(gameObject(), others);
  // Without a controller the list is passed as null, because an empty one would tell Sense that no
  // car is near and no ray would be cast.
  const RaceFeelers::Result felt =
      RaceFeelers::Sense(transform().position().xy(), transform().right().xy(),
                         transform().up().xy(), {frontSensorPos.x, frontSensorPos.y},
                         FrontSideSensorPosition, SensorLenght, layerMask, RGC ? &others : nullptr);
  avoiding = felt.avoiding;
  // One feeler turns a bearing of 20 degrees into a target of 60, both into 120.
  if (avoiding)
    TurnTowards(felt.multiplier * BearingDegrees(ToWaypoint()), Time::deltaTime() * kAvoidTurnRate);
}

void AIcarScript::ApplySteer() {
  // Puts back the recorded rotation, undoing a turn Sensors has just made, so a stopped car keeps
  // its heading.
  if (!IsSMove) {
    transform().SetRotation(LastRotation);
    return;
  }
  if (avoiding)
    return;
  TurnTowards(BearingDegrees(ToWaypoint()), Time::deltaTime() * kSteerTurnRate);
}

void AIcarScript::Drive() {
  if (IsSMove && MoveSpeed <= kSpeedCap && body)
    body->AddForce(transform().right().xy() * speed);
}

// A missing node has distance 0 and so counts as reached, which moves curnode past it.
void AIcarScript::CheckWaypointDistance() {
  if (!nodes.empty() && ToWaypoint().Length() < RaceWaypoints::kReachDistance)
    curnode = RaceWaypoints::Next(curnode, int(nodes.size()));
}

void AIcarScript::Update() {
  UpdateEngineSound();
  ShowDriving(IsSMove);
  UpdateBoost(transform().right().xy() * kBotBoostImpulse);
  if (IsRestartTimer) {
    Restarttimer += Time::deltaTime();
    if (Restarttimer >= RaceWaypoints::kStuckSeconds) {
      Recover();
      // The flag stays up until the contact ends, so a bot still touching waits a full period and
      // goes back again.
      Restarttimer = 0;
    }
  }
}

void AIcarScript::Recover() {
  if (nodes.empty())
    return;
  curnode = RaceWaypoints::StepBack(curnode, int(nodes.size()));
  if (body && nodes[size_t(curnode)])
    body->SetPosition(nodes[size_t(curnode)]->transform().position().xy());
  Flash();
}

void AIcarScript::OnCollisionStay2D(const Collision2D& collision) {
  if (RaceFeelers::TouchesCar(collision) && IsSMove && MoveSpeed < RaceWaypoints::kStuckSpeed)
    IsRestartTimer = true;
}

void AIcarScript::OnCollisionExit2D(const Collision2D& collision) {
  if (!RaceFeelers::TouchesCar(collision))
    return;
  IsRestartTimer = false;
  Restarttimer = 0;
}

}  // namespace sg
