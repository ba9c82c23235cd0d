#pragma once

#include <array>
#include <string_view>

namespace sg::sea_tags {

// The names a cannonball and the ships agree on: every ship is named after its colour, every
// ball after its cannon's colour, so a ball that meets a ship of its own name hit its own colour.
inline constexpr std::array<std::string_view, 4> kShipNames = {"ShipRed", "ShipBlue", "ShipGreen",
                                                               "ShipYellow"};
// The colour slot of a ship or ball name, -1 for any other name.
int SlotOfShipName(std::string_view name);

// The end of the route: ships that enter it are gone.
inline constexpr std::string_view kFinish = "Finish";

// Layers: balls touch ships and nothing else; ships do not touch each other.
inline constexpr std::string_view kShipLayer = "SeaShip";
inline constexpr int kShipLayerIndex = 24;
inline constexpr std::string_view kBallLayer = "SeaBall";
inline constexpr int kBallLayerIndex = 25;
// Registers both layers and their collisions (once per process; harmless again).
void DefineLayers();

// The cannons' animations: a human's pull and shot, a bot's pull and shot.
inline constexpr std::string_view kPlayerPull = "SeaBattlePlayerAnimation";
inline constexpr std::string_view kPlayerShoot = "SeaBattlePlayerShootAnim";
inline constexpr std::string_view kBotPull = "SeaBattleAiPlayerAnimation";
inline constexpr std::string_view kBotShoot = "SeaBattleAiPlayerShootAnim";

}  // namespace sg::sea_tags
