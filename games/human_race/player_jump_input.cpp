/*
 * Watches the runner's grounded and sliding flags for changes from false to true, refills its
 * jumps on such a change, and passes jump presses on to it.
 */
#include "games/human_race/player_jump_input.h"

#include "games/human_race/character_movement.h"
#include "platform/input/input.h"
#include "platform/ui/event_system.h"

namespace sg {

bool PlayerJumpInput::JumpPressed() {
  if (Input::GetKeyDown("Space") || Input::PlayerActionDown(0))
    return true;
  const InputState& input = Input::state();
  // A pointer press over a UI handler belongs to that handler, while the keys above jump wherever
  // the pointer is.
  return input.primaryDown() && EventSystem::HandlerAt(input.pointerPosition()) == nullptr;
}

void PlayerJumpInput::Update() {
  if (!runner)
    return;
  const bool landed = runner->isGrounded && !wasGrounded_;
  const bool touchedWall = runner->isSliding && !wasSliding_;
  wasGrounded_ = runner->isGrounded;
  wasSliding_ = runner->isSliding;
  // The refill precedes the jump, so a press in the landing frame already draws on the new count.
  if (landed || touchedWall)
    runner->UpdateJumpCount();
  if (JumpPressed())
    runner->Jump();
}

}  // namespace sg
