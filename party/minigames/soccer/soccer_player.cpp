#include "party/minigames/soccer/soccer_player.h"

#include <cmath>

#include "party/framework/party_slots.h"
#include "party/minigames/common/sense.h"
#include "party/minigames/soccer/soccer_tags.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/input/input.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/collision2d.h"
#include "platform/physics2d/physics2d.h"
#include "platform/physics2d/raycast_hit2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/random/random.h"
#include "platform/time/time.h"
#include "platform/ui/joystick.h"

namespace sg {

namespace {
constexpr float kTurnRate = 10;  // slerp factor per second
constexpr float kStepInterval = 0.25f;

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
  const Vec2 d = to - from;
  const float length = d.Length();
  if (length <= maxStep || length == 0)
    return to;
  return from + d * (maxStep / length);
}

ClipPtr EitherOf(const ClipPtr& a, const ClipPtr& b) {
  return Random::value() < 0.5f ? a : b;
}
}  // namespace

Vec2 SoccerPlayer::Axes() const {
  if (stick)
    return stick->Direction();
  return Input::PlayerAxes(player);
}

void SoccerPlayer::Awake() {
  if (!rb)
    rb = gameObject().GetComponent<Rigidbody2D>();
  LastRotation = transform().rotation();
}

void SoccerPlayer::Start() {
  playerBoundary = Boundary::FromHolder(PlayerBoundaryHolder.get());
  if (layerMask == 0) {
    const int bullet = LayerMask::NameToLayer("Bullet");
    layerMask = LayerMask::kEverything & ~LayerMask::Bit(bullet);
  }
}

void SoccerPlayer::FixedUpdate() {
  if (!rb)
    return;
  if (IsSMove) {
    if (botControlled())
      BotStep(Time::fixedDeltaTime());
    else
      HumanStep(Time::fixedDeltaTime());
  }
  LastRotation = transform().rotation();
}

void SoccerPlayer::HumanStep(float dt) {
  const Vec2 axes = Axes();
  if (axes.x != 0 || axes.y != 0)
    rb->MovePosition(rb->position() + axes * MoveSpeed * dt);
}

void SoccerPlayer::BotStep(float dt) {
  Puck = CheckTarget ? CheckTarget->Puck : Ref<Rigidbody2D>();
  moving_ = false;
  if (!Puck || !Puck->gameObject().activeInHierarchy())
    return;
  const float f = Random::Range(0.5f, 1.0f);
  const float speed = Random::Range(MoveSpeed * f, MoveSpeed);
  const Vec2 here = rb->position();
  const Vec3 right = transform().right();
  if (const RaycastHit2D hit =
          Physics2D::Raycast(here, {right.x, right.y}, Physics2D::kInfinity, layerMask)) {
    GameObject& seen = hit.collider->gameObject();
    const bool ours = !attackFinish || &seen == attackFinish.get();
    if (seen.CompareTag(soccer_tags::kFinish) && BallColl && ours) {
      const Vec3 at = seen.transform().position();
      targetPosition = at;
      Face({at.x, at.y});
    } else {
      const Vec2 ball = Puck->position();
      const Vec2 clamped = playerBoundary.Clamp(ball);
      targetPosition = {clamped.x, clamped.y, 0};
      Face(ball);
    }
  }
  const Vec2 target{targetPosition.x, targetPosition.y};
  if ((target - here).Length() > 0.01f)
    moving_ = true;
  rb->MovePosition(MoveTowards(here, target, speed * dt));
}

void SoccerPlayer::Face(Vec2 point) {
  const Vec3 at = transform().position();
  const Vec2 d{point.x - at.x, point.y - at.y};
  if (d.x == 0 && d.y == 0)
    return;
  transform().SetEulerAngles({0, 0, std::atan2(d.y, d.x) * kRad2Deg});
}

void SoccerPlayer::Update() {
  if (botControlled()) {
    if (IsSMove && moving_)
      Footsteps();
    else
      StepTimer = 0;
    return;
  }
  const Vec2 axes = Axes();
  if ((axes.x == 0 && axes.y == 0) || !IsSMove) {
    transform().SetRotation(LastRotation);
    StepTimer = 0;
    moving_ = false;
    return;
  }
  moving_ = true;
  Footsteps();
  const Quat goal = Quat::Euler({0, 0, std::atan2(-axes.x, axes.y) * kRad2Deg});
  transform().SetRotation(Quat::Slerp(transform().rotation(), goal, Time::deltaTime() * kTurnRate));
}

void SoccerPlayer::Footsteps() {
  StepTimer += Time::deltaTime();
  if (StepTimer < kStepInterval)
    return;
  StepTimer = 0;
  if (Source) {
    if (ClipPtr step = EitherOf(Step1, Step2))
      Source->PlayOneShot(step);
  }
}

void SoccerPlayer::OnCollisionEnter2D(const Collision2D& collision) {
  GameObject* other = collision.gameObject;
  if (other == nullptr)
    return;
  if (other->CompareTag(soccer_tags::kBall)) {
    BallColl = true;
    if (auto* ballSource = other->GetComponent<AudioSource>()) {
      if (ClipPtr touch = EitherOf(Ball1, Ball2))
        ballSource->PlayOneShot(touch);
    }
  } else if (other->CompareTag(PartySlots::kParticipantTag) && rb && collision.contactCount() > 0) {
    // Bumped: pushed away from the contact, toward its own centre.
    const Vec2 away = rb->position() - collision.GetContact(0).point;
    if (away.Length() > 0)
      rb->AddForce(away.Normalized() * force, ForceMode2D::kImpulse);
  }
}

void SoccerPlayer::OnCollisionExit2D(const Collision2D& collision) {
  if (collision.gameObject != nullptr && collision.gameObject->CompareTag(soccer_tags::kBall))
    BallColl = false;
}

}  // namespace sg
