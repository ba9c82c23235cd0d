#include "party/minigames/ninja/ninja_tags.h"

#include "platform/core/layers.h"
#include "platform/physics3d/physics.h"

namespace sg::ninja_tags {

namespace {
constexpr std::array<const char*, 4> kStarLayer = {"RedStar", "BlueStar", "GreenStar",
                                                   "YellowStar"};
constexpr std::array<const char*, 4> kWeaponLayer = {"RedSword", "BlueSword", "GreenSword",
                                                     "YellowSword"};
}  // namespace

bool IsTeamWeapon(std::string_view tag) {
  for (const char* team : kTeam) {
    if (tag == WeaponTag(team))
      return true;
  }
  return false;
}

void DefineLayers() {
  LayerMask::Define(kBoxLayer, "NinjaBox");
  for (int slot = 0; slot < 4; ++slot) {
    LayerMask::Define(kTeamLayer0 + slot, kTeam[size_t(slot)]);
    LayerMask::Define(kStarLayer0 + slot, kStarLayer[size_t(slot)]);
    LayerMask::Define(kWeaponLayer0 + slot, kWeaponLayer[size_t(slot)]);
  }
  for (int slot = 0; slot < 4; ++slot) {
    for (int other = 0; other < 4; ++other) {
      const bool own = slot == other;
      Physics::IgnoreLayerCollision(kStarLayer0 + slot, kTeamLayer0 + other, own);
      Physics::IgnoreLayerCollision(kStarLayer0 + slot, kWeaponLayer0 + other, own);
      // A ninja's parts and swords pass through each other: only other ninjas can hurt it, and
      // its limbs jostling its own body would cost the physics more than all the fighting.
      Physics::IgnoreLayerCollision(kTeamLayer0 + slot, kTeamLayer0 + other, own);
      Physics::IgnoreLayerCollision(kTeamLayer0 + slot, kWeaponLayer0 + other, own);
      Physics::IgnoreLayerCollision(kWeaponLayer0 + slot, kWeaponLayer0 + other, own);
      Physics::IgnoreLayerCollision(kStarLayer0 + slot, kStarLayer0 + other, own);
    }
  }
}

}  // namespace sg::ninja_tags
