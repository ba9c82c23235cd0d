/*
 * Turns the state and the knocked flag that other code sets into clip changes on the animator,
 * checked once per physics step. A running tackle holds both back until its timer ends; after that
 * a change of knocked is handled before a change of state.
 */
#include "games/rugby/character_animations.h"

#include "platform/graphics/animator.h"
#include "platform/time/time.h"

namespace sg {

namespace {
constexpr float kBlend = 0.12f;
constexpr float kTackleSeconds = 0.45f;
}  // namespace

const char* CharacterAnimations::ClipOf(int state) {
  switch (state) {
    case Idle2:
      return "Idle2";
    case WithBallRunning:
      return "Carry";
    case WithoutBallRunning:
      return "Run";
    // Idle1 and None both end up here.
    default:
      return "Idle";
  }
}

void CharacterAnimations::Awake() {
  instance = this;
}

void CharacterAnimations::FixedUpdate() {
  if (!thisAnimator)
    return;
  if (tackleLeft_ > 0) {
    tackleLeft_ -= Time::deltaTime();
    if (tackleLeft_ > 0)
      return;
    previousState = None;  // back to the state's clip
  }
  // Comparing with what is already shown fades each knock in and out just once; the end fades
  // straight to the clip of whatever state was set meanwhile.
  if (knocked != showingKnock_) {
    showingKnock_ = knocked;
    thisAnimator->CrossFade(knocked ? "KnockDown" : ClipOf(currentState), kBlend);
    previousState = currentState;
    return;
  }
  if (currentState == previousState || knocked)
    return;
  thisAnimator->CrossFade(ClipOf(currentState), kBlend);
  previousState = currentState;
}

void CharacterAnimations::PlayTackle() {
  if (thisAnimator)
    thisAnimator->CrossFade("Tackle", 0.05f);
  tackleLeft_ = kTackleSeconds;
}

}  // namespace sg
