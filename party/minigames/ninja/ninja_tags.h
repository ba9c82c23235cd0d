#pragma once

#include <array>
#include <string>
#include <string_view>

namespace sg::ninja_tags {

inline constexpr const char* kScene = "Ninja";
// Throwing stars carry it: a hit deals three times the part's damage.
inline constexpr const char* kHazard = "Hazard";
inline constexpr const char* kBox = "Box";
inline constexpr const char* kWeaponSuffix = "Weapon";
// Each ninja's parts are tagged with its team; its weapons with the team and kWeaponSuffix.
inline constexpr std::array<const char*, 4> kTeam = {"RedTeam", "BlueTeam", "GreenTeam",
                                                     "YellowTeam"};

// Every colour's parts lie on a layer of their own, so a bot's sensor can look at the other
// three only (and at their bodies, not their swords); its weapons on another; its throwing
// stars on a third, which passes through its own ninja (a burst starts inside the ninja that
// opened the box) and through the stars of the same burst.
inline constexpr int kBoxLayer = 23;      // what bots see besides the other ninjas
inline constexpr int kWeaponLayer0 = 16;  // + slot
inline constexpr int kTeamLayer0 = 24;    // + slot
inline constexpr int kStarLayer0 = 28;    // + slot

inline std::string WeaponTag(std::string_view team) {
  return std::string(team) + kWeaponSuffix;
}
// True for "RedTeamWeapon" .. "YellowTeamWeapon".
bool IsTeamWeapon(std::string_view tag);
// Names the layers and sets which of them pass through each other (once per scene).
void DefineLayers();

}  // namespace sg::ninja_tags
