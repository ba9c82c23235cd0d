#include "party/minigames/soccer/soccer_player.h"

#include <cmath>

#include "party/framework/party_slots.h"
#include "party/minigames/common/sense.h"
#include "party/minigames/soccer/move_towards.h"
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
// A bot takes the ball from behind, as seen from the goal it attacks: running at the ball from
// any other side only pins it against the other team's bot.
constexpr float kBehind = 0.75f;        // how far behind (and beside) the ball it goes round to
constexpr float kBehindSlack = 0.25f;   // how far behind counts as behind
constexpr float kFollowThrough = 0.4f;  // past the ball's centre, so the touch drives it on
constexpr float kPinnedTime = 0.8f;     // a ball held this long within kPinnedRange is pinned
constexpr float kPinnedRange = 0.6f;
constexpr float kUnpinTime = 1.4f;  // after which the bot takes the ball from behind again
constexpr float kNearBoard = 2.5f;  // |y| beyond which a pinned ball is freed inward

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
  if (pinned_ == 0)
    dodge_ = Random::value() < 0.5f ? -1.0f : 1.0f;  // the side it slips round a pinned ball
  const Vec2 ballNow = Puck->position();
  if ((ballNow - pinAnchor_).Length() > kPinnedRange || pinned_ > kUnpinTime) {
    pinAnchor_ = ballNow;
    pinned_ = 0;
  } else {
    pinned_ += dt;
  }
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
      const Vec2 clamped = playerBoundary.Clamp(ApproachPoint(ball));
      targetPosition = {clamped.x, clamped.y, 0};
      Face(ball);
    }
  }
  const Vec2 target{targetPosition.x, targetPosition.y};
  if ((target - here).Length() > 0.01f)
    moving_ = true;
  rb->MovePosition(soccer::MoveTowards(here, target, speed * dt));
}

Vec2 SoccerPlayer::ApproachPoint(Vec2 ball) const {
  if (!attackFinish)
    return ball;
  const Vec3 goal3 = attackFinish->transform().position();
  const Vec2 toGoal = (Vec2{goal3.x, goal3.y} - ball).Normalized();
  const Vec2 here = rb->position();
  const Vec2 fromBall = here - ball;
  const float along = fromBall.x * toGoal.x + fromBall.y * toGoal.y;
  if (along < -kBehindSlack) {
    // Behind the ball: run through it, toward the goal; pinned against somebody else, slip
    // round it to one side.
    if (pinned_ > kPinnedTime) {
      const Vec2 across{-toGoal.y, toGoal.x};
      // Along a board the way out is toward the middle of the pitch.
      float dodge = dodge_;
      if (std::fabs(ball.y) > kNearBoard)
        dodge = (across.x * -ball.x + across.y * -ball.y) >= 0 ? 1.0f : -1.0f;
      return ball + toGoal * kFollowThrough + across * (dodge * kBehind * 2);
    }
    return ball + toGoal * kFollowThrough;
  }
  // Level with it or on its goal side: go round to a point behind it, on the side it is on.
  const Vec2 across{-toGoal.y, toGoal.x};
  const float side = fromBall.x * across.x + fromBall.y * across.y >= 0 ? 1.0f : -1.0f;
  return ball - toGoal * kBehind + across * (side * kBehind);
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
