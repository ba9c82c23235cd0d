#include "party/minigames/tanks/tank_ai.h"

#include <algorithm>
#include <cmath>

#include "party/minigames/tanks/tank_tags.h"
#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/physics2d.h"
#include "platform/random/random.h"
#include "platform/time/time.h"

namespace sg {

TankAI::TankAI() {
  Expose("PlayerButton", [this] { PlayerButton(); });
  Expose("ButtonUp", [this] { ButtonUp(); });
  Expose("Go", [this] { Go(); });
  Expose("DestroyTank", [this] { DestroyTank(); });
}

void TankAI::Awake() {
  TankCore::Awake();
  PlayerTag = IsCaptureFlag ? MyTag : std::string(tank_tags::kPlayer);
}

void TankAI::OnTankStart() {
  CanMove = true;
  layerMask = tank_tags::SensorRayMask();
  WaitTime = Random::Range(1.7f, 3.5f);
  if (IsCaptureFlag) {
    enemyFlag_ = GameObject::FindWithTag(FlagTag);
    ownBase_ = GameObject::FindWithTag(MyBaseTag);
  }
}

void TankAI::OnRespawn() {
  AImoveTime = 0;
  IsStand = true;
}

void TankAI::Update() {
  const float dt = Time::deltaTime();
  if (IsStand) {
    StandWaitTimer -= dt;
    if (StandWaitTimer <= 0) {
      IsStand = false;
      StandWaitTimer = kStandSeconds;
    }
  }
  if (IsNiidUI)
    UpdateShellStore(dt);
  if (IsSMove)
    PressAndRelease(dt);
  SpinOrDrive(dt, AImoveTime > 0);
  if (IsShoot && MoveTimer >= kFireAfter) {
    Fire(dt, false);
    MoveTimer = 0;
  }
  UpdateBonus(dt);
}

void TankAI::PressAndRelease(float dt) {
  MoveTimer += dt;
  if (WaitTime > 0) {
    WaitTime -= dt;
    IsButtonUp = true;
  } else if (IsCaptureFlag && hasStop_ && !IsStand) {
    // A flag bot with somewhere to go presses when it faces it (in its sensor step).
  } else if (IsButtonUp) {
    PlayerButton();
    AImoveTime = Random::Range(1.0f, 3.0f);
    IsButtonUp = false;
  }
  if (AImoveTime > 0) {
    AImoveTime -= dt;
  } else if (!IsButtonUp) {
    Release();
    IsButtonUp = true;
  }
}

void TankAI::Release() {
  IsRotation = true;
  MoveTimer = 0;
  WaitTime = IsStand ? kStandSeconds : Random::Range(0.3f, 5.5f);
  CanMove = true;
}

void TankAI::PlayerButton() {
  if (!IsSMove || !CanMove)
    return;
  IsShoot = true;
  IsRotation = false;
  ReverseSpin();
  CanMove = false;
}

void TankAI::ButtonUp() {
  Release();
}

void TankAI::Sensors() {
  const Vec2 from = transform().position().xy();
  const Vec2 left = transform().up().xy();
  const Vec2 ahead = transform().right().xy();
  for (const Vec2 side : {left, -left}) {
    const RaycastHit2D hit = Physics2D::Raycast(from, side, Physics2D::kInfinity, layerMask);
    // A flag carrier does not stop to fight: it runs for home.
    if (hit && !IsStand && !IsGetFlag && hit.collider->gameObject().CompareTag(PlayerTag)) {
      AImoveTime = 0;
      IsStand = true;
    }
  }
  const RaycastHit2D hit = Physics2D::Raycast(from, ahead, Physics2D::kInfinity, layerMask);
  if (hit && IsStand && hit.collider->gameObject().CompareTag(PlayerTag)) {
    WaitTime = 0;
    PlayerButton();
    AImoveTime = Random::Range(0.2f, 1.5f);
    IsButtonUp = false;
    IsStand = false;
  } else if (IsCaptureFlag && HeadForGoal(hit ? hit.distance : Physics2D::kInfinity)) {
    // Facing its goal with the way clear: on it goes.
  } else if (IsCaptureFlag && !IsStand && hasStop_) {
    // It knows where to go: it keeps turning until it faces that way rather than wander off.
    if (hit && hit.distance <= kStopDistance)
      AImoveTime = 0;
  } else if (hit && hit.distance <= kStopDistance) {
    if (!IsStand)
      AImoveTime = 0;
  } else if (!hit || (hit.distance > kOpenNear && hit.distance < kOpenFar)) {
    if (!IsStand) {
      WaitTime = 0;
      PlayerButton();
      AImoveTime = Random::Range(0.5f, 2.0f);
      IsButtonUp = false;
    }
  }
}

GameObject* TankAI::Goal() {
  const Ref<GameObject>& goal = IsGetFlag ? ownBase_ : enemyFlag_;
  return goal && goal->activeInHierarchy() ? goal.get() : nullptr;
}

bool TankAI::ClearLine(Vec2 from, Vec2 to) {
  const Vec2 d = to - from;
  return !Physics2D::Raycast(from, d, d.Length(), LayerMask::Bit(0));
}

bool TankAI::NextStop(Vec2& stop) {
  GameObject* goal = Goal();
  if (goal == nullptr)
    return false;
  const Vec2 here = transform().position().xy();
  stop = goal->transform().position().xy();
  if (ClearLine(here, stop))
    return true;
  // The goal is behind a wall: go by the way point that makes the shortest way round.
  float best = Physics2D::kInfinity;
  bool found = false;
  for (Vec2 via : Waypoints) {
    if ((via - here).Length() < kWaypointReached || !ClearLine(here, via))
      continue;
    const float length = (via - here).Length() + (stop - via).Length();
    if (length < best) {
      best = length;
      stop = via;
      found = true;
    }
  }
  return found;
}

bool TankAI::HeadForGoal(float aheadDistance) {
  // The way round changes slowly: it is looked for again a few times a second.
  stopAge_ += Time::deltaTime();
  if (stopAge_ >= kStopRefresh) {
    stopAge_ = 0;
    hasStop_ = NextStop(stop_);
  }
  if (IsStand || !IsSMove || !hasStop_)
    return false;
  const Vec2 to = stop_ - transform().position().xy();
  const Vec2 ahead = transform().right().xy();
  if (Vec2::Dot(to.Normalized(), ahead) < std::cos(kAimDegrees * kDeg2Rad))
    return false;
  if (aheadDistance + 0.5f < to.Length())
    return false;  // a tank stands between the bot and where it goes
  if (!IsRotation) {
    // Already on its way: keep going until it is there.
    AImoveTime = std::max(AImoveTime, 0.3f);
    return true;
  }
  WaitTime = 0;
  PlayerButton();
  AImoveTime = Random::Range(0.5f, 1.5f);
  IsButtonUp = false;
  return !IsRotation;
}

void TankAI::FixedUpdate() {
  Sensors();
}

}  // namespace sg
