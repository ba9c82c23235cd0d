#pragma once

#include <cstdint>
#include <string_view>

namespace sg::tank_tags {

// Tags the tanks, projectiles, plane and arenas are told apart by.
inline constexpr std::string_view kPlayer = "Player";      // every tank that can be hit
inline constexpr std::string_view kUntagged = "Untagged";  // a shielded tank
inline constexpr std::string_view kBox = "Box";            // the plane's bonus box
inline constexpr std::string_view kSpawnPos = "SpawnPos";  // a drop zone of the plane
inline constexpr std::string_view kFinish = "Finish";      // where the plane leaves
inline constexpr std::string_view kHazard = "Hazard";      // a crate a projectile breaks
// Capture the flag: the two sides, and each side's flag and base.
inline constexpr std::string_view kRedTeam = "PlayerRed";
inline constexpr std::string_view kBlueTeam = "PlayerBlue";
inline constexpr std::string_view kRedFlag = "RedFlag";
inline constexpr std::string_view kBlueFlag = "BlueFlag";
inline constexpr std::string_view kRedBase = "RedBase";
inline constexpr std::string_view kBlueBase = "BlueBase";

// Layers. Walls sit on the default layer. The bots' rays look through "Effector" (push pads),
// the zone layer (drop zones, boxes, the plane, flags and bases) and the projectiles: none of them
// is an obstacle or an enemy. Projectiles ignore pads and zones altogether.
inline constexpr int kEffectorLayer = 10;  // the name is shared with the car race's pads
inline constexpr int kTankLayer = 12;
inline constexpr int kShellLayer = 13;
inline constexpr int kZoneLayer = 15;
inline constexpr std::string_view kEffectorLayerName = "Effector";
inline constexpr std::string_view kTankLayerName = "Tank";
inline constexpr std::string_view kShellLayerName = "TankShell";
inline constexpr std::string_view kZoneLayerName = "TankZone";

// Registers the layers and the projectiles' collision rules (idempotent).
void DefineLayers();
// What a bot's sensor rays see: walls, hazards, turrets and tanks.
uint32_t SensorRayMask();

}  // namespace sg::tank_tags
