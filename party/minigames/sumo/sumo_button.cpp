/*
 * Merges both inputs into one held state and passes only its changes to the wrestler.
 */
#include "party/minigames/sumo/sumo_button.h"

#include "party/minigames/sumo/sumo_player.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"

namespace sg {

void SumoButton::Update() {
  const bool now = (button && button->isHeld()) || Input::PlayerAction(player);
  if (now == held_)
    return;
  held_ = now;
  if (!wrestler)
    return;
  if (now)
    wrestler->PressButton();
  else
    wrestler->ButtonUp();
}

void SumoButton::OnDisable() {
  // Without this release a wrestler would go on charging after its button is disabled.
  if (held_ && wrestler)
    wrestler->ButtonUp();
  held_ = false;
}

}  // namespace sg
