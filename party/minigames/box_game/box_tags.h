#pragma once

#include <string_view>

namespace sg::box_tags {

// What the characters, the buttons and the box agree on; the scene builder sets them.
inline constexpr std::string_view kButton = "Button";  // a character's own big button
// The punch that carries the fist into the button, and the box's pop when someone scores.
inline constexpr std::string_view kHandAnimation = "HandAnimation";
inline constexpr std::string_view kBoxAnimation = "MisteryBoxAnimation";
// The figure's clips a character shows between punches and while stunned.
inline constexpr std::string_view kIdle = "Idle";
inline constexpr std::string_view kDizzy = "Dizzy";

}  // namespace sg::box_tags
