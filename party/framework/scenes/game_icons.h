#pragma once

#include <string_view>

#include "common/ui_kit.h"

namespace sg::party_ui {

// Draws the pictogram of a mini-game (its menu handler's name, or "Tournament") from a few
// shapes inside `box` of `parent`. Icons never catch pointers.
GameObject* GameIcon(GameObject* parent, std::string_view game, const ui::Box& box);

}  // namespace sg::party_ui
