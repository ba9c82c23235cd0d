/*
 * Turns held input into single punches by comparing each frame with the last; button and key share
 * one held state, so pressing one while the other is down adds no punch.
 */
#include "party/minigames/box_game/box_punch_button.h"

#include "party/minigames/box_game/boxplayer.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"

namespace sg {

void BoxPunchButton::Update() {
  const bool now = (button && button->isHeld()) || Input::PlayerAction(player);
  const bool pressed = now && !held_;
  held_ = now;
  if (pressed && character)
    character->PressButton();
}

}  // namespace sg
