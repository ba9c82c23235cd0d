#include "party/minigames/tanks/tank_ai.h"

#include <cmath>

#include "party/minigames/tanks/tank_tags.h"
#include "platform/core/game_object.h"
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
    if (hit && !IsStand && hit.collider->gameObject().CompareTag(PlayerTag)) {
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
  } else if (IsCaptureFlag) {
    HeadForGoal(hit.distance, false);
  }
}

GameObject* TankAI::Goal() {
  const Ref<GameObject>& goal = IsGetFlag ? ownBase_ : enemyFlag_;
  return goal && goal->activeInHierarchy() ? goal.get() : nullptr;
}

void TankAI::HeadForGoal(float aheadDistance, bool aheadClear) {
  GameObject* goal = Goal();
  if (goal == nullptr || IsStand || !IsSMove)
    return;
  const Vec2 to = goal->transform().position().xy() - transform().position().xy();
  const Vec2 ahead = transform().right().xy();
  const float cosine = Vec2::Dot(to.Normalized(), ahead);
  if (cosine < std::cos(kAimDegrees * kDeg2Rad))
    return;
  if (!aheadClear && aheadDistance + 0.5f < to.Length())
    return;  // a wall stands between the bot and its goal
  WaitTime = 0;
  PlayerButton();
  AImoveTime = Random::Range(0.5f, 1.5f);
  IsButtonUp = false;
}

void TankAI::FixedUpdate() {
  Sensors();
}

}  // namespace sg
