#include "party/minigames/bomber/bomb_player.h"

#include <cmath>

#include "party/minigames/bomber/bomb_game_controller.h"
#include "party/minigames/bomber/bomber_tags.h"
#include "party/minigames/bomber/safe_tile_finder.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/random/random.h"
#include "platform/time/time.h"
#include "platform/ui/joystick.h"

namespace sg {

namespace {

constexpr float kStepEvery = 0.25f;  // s between footsteps
constexpr float kTurnRate = 10;      // facing interpolation per second

// Facing in degrees for a direction, 0 = up the screen.
float FacingOf(Vec2 d) {
  return std::atan2(-d.x, d.y) * kRad2Deg;
}

Vec2 Forward(float degrees) {
  const float a = degrees * kDeg2Rad;
  return {-std::sin(a), std::cos(a)};
}

float LerpAngle(float from, float to, float t) {
  float delta = std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
  return from + delta * std::min(t, 1.0f);
}

}  // namespace

BombPlayer::BombPlayer() {
  Expose("EnableMove", [this] { CanMove = true; });
}

Vec2 BombPlayer::Axes() const {
  // The corner's on-screen stick already adds the player's keys and gamepad.
  if (stick)
    return stick->Direction();
  return Input::PlayerAxes(player);
}

void BombPlayer::Start() {
  // The match sets the bot flag when it enables a bot, before its first frame.
  if (humanMark && IsAIPlayer)
    humanMark->SetActive(false);
  tieBias_ = Random::insideUnitCircle();
}

void BombPlayer::FixedUpdate() {
  if (out_ || !rb)
    return;
  if (!IsSMove) {
    if (!isBot())
      rb->SetVelocity({0, 0});
    return;
  }
  if (isBot())
    BotStep();
  else
    HumanStep();
}

void BombPlayer::HumanStep() {
  const Vec2 axes = Axes();
  // Walking by velocity moves the same distance per step and lets the walls hold the bomber.
  rb->SetVelocity(axes * MoveSpeed);
  if (axes.Length() > 0.01f)
    LastRotation = FacingOf(axes);
}

void BombPlayer::BotStep() {
  const Vec3 p3 = gameObject().transform().position();
  const Vec2 here{p3.x, p3.y};
  targetPosition = SafeTileFinder::NearestSafe(SafeTileFinder::Scan(), here, tieBias_);
  if (!CanMove)
    Invoke("EnableMove", kMoveDelay);
  const Vec2 to = targetPosition - here;
  const float distance = to.Length();
  if (distance > kNear && CanMove) {
    RotationAngle = FacingOf(to);
    Face(RotationAngle);
    rb->AddForce(Forward(RotationAngle) * speed);
    LastRotation = RotationAngle;
    IsRotation = false;
    Anim = kMoveClip;
  } else {
    Anim = kStopClip;
    Face(LastRotation);
    if (distance <= kArrive)
      CanMove = false;
  }
}

void BombPlayer::Face(float degrees) {
  GameObject* drawn = look ? look.get() : &gameObject();
  drawn->transform().SetLocalEulerAngles({0, 0, degrees});
}

void BombPlayer::Update() {
  if (out_)
    return;
  if (isBot()) {
    if (Anim == kMoveClip) {
      StepTimer += Time::deltaTime();
      if (StepTimer >= kStepEvery)
        StepTimer = 0;
    }
    return;
  }
  const Vec2 axes = Axes();
  if (!IsSMove || axes.Length() <= 0.01f) {
    Face(LastRotation);
    StepTimer = 0;
    Anim = kStopClip;
    return;
  }
  StepTimer += Time::deltaTime();
  if (StepTimer >= kStepEvery)
    StepTimer = 0;
  Anim = kMoveClip;
  const GameObject* drawn = look ? look.get() : &gameObject();
  const float now = drawn->transform().localEulerAngles().z;
  Face(LerpAngle(now, FacingOf(axes), kTurnRate * Time::deltaTime()));
}

void BombPlayer::OnTriggerEnter2D(Collider2D& other) {
  // Two explosions in one step knock a bomber out once.
  if (out_ || !other.gameObject().CompareTag(bomber_tags::kBox))
    return;
  out_ = true;
  IsSMove = false;
  const Vec3 at = gameObject().transform().position();
  outEffect.Instantiate(at, Quat::Identity());
  if (controller)
    controller->AddName(gameObject().name());
  Destroy(&gameObject());
}

}  // namespace sg
