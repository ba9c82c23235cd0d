/*
 * Compares this frame's input with the last one's, so a button kept down calls the runner's
 * PlayerButton once.
 */
#include "party/minigames/stickman_run/run_button.h"

#include "party/minigames/stickman_run/player_script.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"

namespace sg {

void RunButton::Update() {
  const bool now = (button && button->isHeld()) || Input::PlayerAction(player);
  const bool pressed = now && !held_;
  held_ = now;
  if (pressed && runner)
    runner->PlayerButton();
}

}  // namespace sg
