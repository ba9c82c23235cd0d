#pragma once

#include <string_view>

namespace sg {

// Our name for a physical key, given as an SDL scancode; "Unknown" for keys without one.
std::string_view KeyNameForScancode(int scancode);
// Whether a key of the keyboard has this name (scripts may only name keys a player can press).
bool IsKeyName(std::string_view name);
// Our names for game controller axes and buttons, given as SDL enum values.
std::string_view ControllerAxisName(int axis);
std::string_view ControllerButtonName(int button);

}  // namespace sg
