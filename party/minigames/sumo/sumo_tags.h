#pragma once

#include <string_view>

namespace sg::sumo_tags {

// The tags and layer the wrestlers and the arena agree on; the scene builder sets them and the
// wrestlers compare against them.
inline constexpr std::string_view kHazard = "Hazard";  // an ice block: recoil, then it is gone
inline constexpr std::string_view kGround = "Ground";  // a trigger area a wrestler stands in
// The water's edge that the bots' rays see (so a bot turns away from the water) and that nothing
// collides with.
inline constexpr std::string_view kRimLayer = "SumoRim";
inline constexpr int kRimLayerIndex = 11;

// The wrestlers' two animation states.
inline constexpr std::string_view kMoveAnimation = "PlayerMoveAnimation";
inline constexpr std::string_view kStopAnimation = "PlayerStopAnimation";

}  // namespace sg::sumo_tags
