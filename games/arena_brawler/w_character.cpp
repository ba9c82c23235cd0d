/*
 * Runs the lift, carry and throw cycle between two characters, together with their animation
 * state. Lift ties the other one to the carrier and starts Carry; Throw unties it through Release
 * and pushes it away; Landed lets it walk again. Timed routines bring back its collider and free
 * the carrier's hands, and they check the current state after waiting, since it may have changed.
 * FellNow ends a character's part in the match and drops whoever it carries.
 */
#include "games/arena_brawler/w_character.h"

#include "games/arena_brawler/arena_keys.h"
#include "platform/core/game_object.h"
#include "platform/graphics/animator.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/physics3d/box_collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/random/random.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"

namespace sg {

namespace {

constexpr float kLiftSeconds = 0.8f;
constexpr float kTurnSeconds = 0.5f;
constexpr float kGrowSeconds = 0.4f;
constexpr float kFade = 0.15f;

const char* ClipOf(int stat) {
  switch (stat) {
    case WCharacter::kIdle:
      return "Idle";
    case WCharacter::kWalk1:
      return "Walk";
    case WCharacter::kWalk1 + 1:
      return "Run";
    case WCharacter::kWalk1 + 2:
      return "Boost";
    case WCharacter::kLifting:
      return "Lift";
    case WCharacter::kCarrying:
      return "Carry";
    case WCharacter::kThrowing:
      return "Throw";
    case WCharacter::kBeingLifted:
      return "Fall";
    case WCharacter::kBeingCarried:
      return "Carried";
    default:
      return nullptr;
  }
}

}  // namespace

WCharacter* WCharacter::Of(const GameObject& object) {
  return object.GetComponent<WCharacter>();
}

void WCharacter::Start() {
  StartCoroutine(WalkStyles());
}

Routine WCharacter::WalkStyles() {
  for (;;) {
    // Gives 1, 2 or 3, which WalkAnimation turns into the states 2, 3 or 4.
    randomWalking = Random::Range(1, 4);
    co_await WaitForSecondsRealtime{Random::Range(3.0f, 6.0f)};
  }
}

// An unchanged state returns early, so the per-frame calls from WalkAnimation do not restart the
// clip. `stat_` begins at 0, which is no state of the enum, so the first real state gets through.
void WCharacter::SetStat(int stat) {
  if (stat == stat_)
    return;
  stat_ = stat;
  if (!MyAnim)
    return;
  MyAnim->SetInteger(arena_keys::kStat, stat);
  if (const char* clip = ClipOf(stat))
    MyAnim->CrossFade(clip, kFade);
}

void WCharacter::WalkAnimation(float speed) {
  if (HaveSomethingInTheHand || IsInHand)
    return;
  SetStat(speed < kIdleSpeed ? kIdle : kWalk1 + randomWalking - 1);
}

// CollectedCharacter alone does not prove a hold. The other one must also be marked held and still
// be this carrier's child.
WCharacter* WCharacter::heldOne() const {
  if (!CollectedCharacter)
    return nullptr;
  WCharacter* other = Of(*CollectedCharacter);
  if (other == nullptr || !other->held_ || other->transform().parent() != &transform())
    return nullptr;
  return other;
}

bool WCharacter::CanLift(const WCharacter& other) const {
  if (&other == this || out_ || other.out_ || held_ || other.held_)
    return false;
  return !HaveSomethingInTheHand && !other.HaveSomethingInTheHand;
}

bool WCharacter::TakesTurn(const WCharacter& other) {
  const uint64_t frame = Time::frameCount();
  // The other one has had its say about this meeting: its go is over, or it gave it to us.
  if (other.turnWith_ == this && other.turnFrame_ == frame)
    return true;
  if (!other.CanLift(*this))
    return true;
  // The turn is recorded before the coin falls. If A loses the toss, B's call in the same frame
  // finds A's record and gets its go.
  turnWith_ = &other;
  turnFrame_ = frame;
  return Random::value() < 0.5f;
}

// The caller checks CanLift first; nothing is checked again here.
void WCharacter::Lift(WCharacter& other, bool throwsByItself) {
  other.Walk = false;
  other.held_ = true;
  other.IsInHand = true;
  other.OnLifted();
  if (other.agent)
    other.agent->SetEnabled(false);
  if (other.rb) {
    // The velocity is cleared while the body is still dynamic, before it goes kinematic.
    other.rb->SetVelocity({});
    other.rb->SetIsKinematic(true);
  }
  if (other.box)
    other.box->SetEnabled(false);
  CollectedCharacter = &other.gameObject();
  // The world position is kept, so the move to kHeldAt starts from where the character stood.
  other.transform().SetParent(&transform(), true);
  other.WhoShootedMe = &gameObject();
  HaveSomethingInTheHand = true;
  SetStat(kLifting);
  other.PickedUpAnimationTrigger();
  // A carry left over from an earlier lift could otherwise throw the new character too soon.
  if (carry_.running())
    StopCoroutine(carry_);
  carry_ = StartCoroutine(Carry(throwsByItself));
  Tween::MoveLocalTo(other.gameObject(), kHeldAt, kLiftSeconds);
  Tween::RotateTo(other.gameObject(), transform().rotation() * Quat::Euler({0, 180, 0}),
                  kTurnSeconds);
}

Routine WCharacter::Carry(bool throwsByItself) {
  co_await WaitForSecondsRealtime{1};
  SetStat(kCarrying);
  if (!throwsByItself)
    co_return;
  // With the first second added, the throw comes 4 to 7 s after the lift.
  co_await WaitForSecondsRealtime{Random::Range(3.0f, 6.0f)};
  Throw();
}

// Undoes the hold for both Throw and FellNow. The collider stays off and the carrier's hands stay
// marked as full; the callers deal with those.
void WCharacter::Release(WCharacter& other) {
  // The lift's tween must end before the parent changes, or it would go on pulling towards
  // kHeldAt, which is meant in the carrier's frame.
  Tween::Kill(other.gameObject());
  other.transform().SetParent(nullptr, true);
  other.held_ = false;
  if (other.rb) {
    other.rb->SetIsKinematic(false);
    other.rb->SetVelocity({});
  }
  CollectedCharacter = nullptr;
}

void WCharacter::Throw() {
  WCharacter* other = heldOne();
  if (other == nullptr)
    return;
  SetStat(kThrowing);
  // Release comes before the forces, because a kinematic body does not respond to them.
  Release(*other);
  Vec3 forward = transform().forward();
  forward.y = 0;
  // A carrier facing almost straight up or down has no usable horizontal direction, so +z stands
  // in.
  forward = forward.SqrLength() > 1e-6f ? forward.Normalized() : Vec3{0, 0, 1};
  if (other->rb) {
    other->rb->AddForce(forward * kForwardForce, ForceMode::kForce);
    other->rb->AddForce({0, kUpForce, 0}, ForceMode::kForce);
  }
  // The thrown one brings its own collider back, so that it does so even if this carrier is
  // out before the time is up.
  other->StartCoroutine(other->ColliderBack());
  StartCoroutine(FreeHandsLater());
}

Routine WCharacter::ColliderBack() {
  co_await WaitForSecondsRealtime{kColliderBackSeconds};
  // Someone may have lifted the character again during the wait, and a held one keeps its collider
  // off.
  if (box && !held_)
    box->SetEnabled(true);
}

Routine WCharacter::FreeHandsLater() {
  // 0.2 s + 1 s: the carrier can lift again 1.2 s after the throw.
  co_await WaitForSecondsRealtime{kColliderBackSeconds + kFreeHandsSeconds};
  if (!holding())
    HaveSomethingInTheHand = false;
}

void WCharacter::PickedUpAnimationTrigger() {
  SetStat(kBeingLifted);
  if (lifted_.running())
    StopCoroutine(lifted_);
  lifted_ = StartCoroutine(BeingLifted());
}

Routine WCharacter::BeingLifted() {
  co_await WaitForSecondsRealtime{1};
  // A character thrown within the first second is no longer held and skips the carried state.
  if (held_)
    SetStat(kBeingCarried);
}

void WCharacter::Scale() {
  // Grows from the present size: 1 becomes 1.1, then 1.21. The x scale is applied to all three
  // axes.
  const float x = transform().localScale().x * kGrowth;
  Tween::ScaleTo(gameObject(), Vec3::One() * x, kGrowSeconds);
}

bool WCharacter::FellNow() {
  if (out_ || transform().position().y >= arena_keys::kFallHeight)
    return false;
  if (WCharacter* other = heldOne()) {
    Release(*other);
    // No throw follows here, so ColliderBack is not started and the collider has to return at
    // once.
    if (other->box)
      other->box->SetEnabled(true);
  }
  out_ = true;
  return true;
}

void WCharacter::Landed() {
  Walk = true;
  IsInHand = false;
}

}  // namespace sg
