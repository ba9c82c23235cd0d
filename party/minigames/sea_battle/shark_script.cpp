/*
 * Steers a rigidbody along waypoints gathered once at start, so `Path` has to be set before then.
 * Each physics step first turns the body part of the way to the current waypoint, then pushes it
 * the way it faces, which makes it sail in curves. Without waypoints it still pushes straight
 * ahead.
 */
#include "party/minigames/sea_battle/shark_script.h"

#include <cmath>

#include "party/minigames/sea_battle/sea_tags.h"
#include "platform/core/game_object.h"
#include "platform/math/quat.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/time/time.h"

namespace sg {

void SharkScript::Start() {
  if (!rb)
    rb = gameObject().GetComponent<Rigidbody2D>();
  ReadPath();
  curnode = 0;
}

void SharkScript::ReadPath() {
  nodes.clear();
  if (!Path)
    return;
  for (Transform* child : Path->transform().children())
    nodes.emplace_back(&child->gameObject());
}

void SharkScript::FixedUpdate() {
  if (!rb)
    return;
  if (curnode >= 0 && curnode < int(nodes.size()) && nodes[size_t(curnode)]) {
    const Vec2 to = nodes[size_t(curnode)]->transform().position().xy() - rb->position();
    const float heading = std::atan2(to.y, to.x) * kRad2Deg;
    const Quat now = Quat::Euler(0, 0, rb->rotation());
    // The step time is the fraction turned: in a 0.02 s step, a heading 90 degrees off closes by
    // about 1.8.
    const Quat toward = Quat::Slerp(now, Quat::Euler(0, 0, heading), Time::deltaTime());
    rb->MoveRotation(toward.EulerAngles().z);
    if (to.Length() < kWaypointReach)
      curnode = (curnode + 1) % int(nodes.size());
  }
  // The cap only withholds the push; it does not clamp the velocity, so a knock can still carry
  // the body faster.
  const float cap = IsBats ? MaxSpeed : kShipSpeedCap;
  if (rb->velocity().Length() <= cap) {
    const float a = rb->rotation() * kDeg2Rad;
    rb->AddForce(Vec2{std::cos(a), std::sin(a)} * speed);
  }
  MoveSpeed = rb->velocity().Length();
}

void SharkScript::OnTriggerEnter2D(Collider2D& other) {
  if (IsShip && other.gameObject().CompareTag(sea_tags::kFinish))
    Destroy(&gameObject());
}

}  // namespace sg
