#pragma once

#include <string_view>

namespace sg::color_tags {

inline constexpr std::string_view kScene = "ColorDash";

// Tags the floor builder sets and the players and rockets compare against.
inline constexpr std::string_view kColorBlock = "ColorBlock";  // a floor tile (trigger)
inline constexpr std::string_view kFinish = "Finish";          // a colour box (solid)
inline constexpr std::string_view kRocket = "Rocket";          // a rocket box (solid)
inline constexpr std::string_view kWall = "Wall";              // the floor's border
// The name a tile takes once its paint is banked; fresh paint carries its player's `BlockName`.
inline constexpr std::string_view kBankedName = "colorBlock";

// Layers of the game's own objects: the bots' sensors see only the boxes, their wander ray
// ignores the tiles, and rockets neither touch the tiles nor the boxes.
inline constexpr std::string_view kTileLayer = "ColorTile";
inline constexpr std::string_view kBoxLayer = "ColorBox";
inline constexpr std::string_view kRocketLayer = "ColorRocket";
inline constexpr int kTileLayerIndex = 24;
inline constexpr int kBoxLayerIndex = 25;
inline constexpr int kRocketLayerIndex = 26;

// The layers' indexes, naming them on first use.
int TileLayer();
int BoxLayer();
int RocketLayer();

}  // namespace sg::color_tags
