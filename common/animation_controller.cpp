/*
 * Turns changes of currentAnimState into animator triggers by comparing it with lastAnimState on
 * each physics step.
 */
#include "common/animation_controller.h"

#include "platform/graphics/animator.h"

namespace sg {

void AnimationController::Start() {
  if (thisAnimator)
    thisAnimator->applyRootMotion = false;
}

void AnimationController::FixedUpdate() {
  if (currentAnimState == lastAnimState)
    return;
  // Stored before the null check, so a change seen without an animator is used up and not fired
  // later.
  lastAnimState = currentAnimState;
  if (!thisAnimator)
    return;
  switch (currentAnimState) {
    case kRun:
      thisAnimator->SetTrigger("run");
      break;
    case kWalk:
      thisAnimator->SetTrigger("walk");
      break;
    case kIdle:
      thisAnimator->SetTrigger("idle");
      break;
    default:
      break;
  }
}

}  // namespace sg
