#pragma once

#include <array>
#include <string_view>

namespace sg::bumper_tags {

// The goal lines, told apart by tag, in colour order (red, blue, green, yellow).
inline constexpr std::array<std::string_view, 4> kGoalTags = {"RedTeam", "BlueTeam", "GreenTeam",
                                                              "YellowTeam"};
// The car a ball meets is tagged like every participant.
inline constexpr std::string_view kCarTag = "Player";

// Layers: fresh balls sit on "BallSpawn" for their first 1.5 s, then on the default layer, which
// is the only one the bots' sensors look at; walls, cars and goal lines sit on "BumperArena" so
// that the sensors never take them for a ball.
inline constexpr int kSpawnLayer = 20;
inline constexpr int kArenaLayer = 21;
inline constexpr std::string_view kSpawnLayerName = "BallSpawn";
inline constexpr std::string_view kArenaLayerName = "BumperArena";

// Registers the two layer names (first come, so calling it again is harmless).
void DefineLayers();

}  // namespace sg::bumper_tags
