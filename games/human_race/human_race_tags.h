#pragma once

#include <string_view>

namespace sg::human_race_tags {

// The tags the Human race's scene builders set and its components look for.
inline constexpr std::string_view kPlayer = "Player";          // the player's own runner
inline constexpr std::string_view kFinish = "Finish";          // the finish line
inline constexpr std::string_view kJump = "Jump";              // a bot's jump marker
inline constexpr std::string_view kMainCamera = "MainCamera";  // the follow camera

}  // namespace sg::human_race_tags
