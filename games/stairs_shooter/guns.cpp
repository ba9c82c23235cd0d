#include "games/stairs_shooter/guns.h"

namespace sg::stairs {

// The pistol comes free. The revolver fires one heavy, straight shot (a boss of the first
// levels falls to one hit); the Uzi sprays five light bullets; the shotgun fires a wide burst of
// five pellets at once.
const std::vector<GunInfo>& Guns() {
  static const std::vector<GunInfo> guns = {
      {{"Pistol", 0, true}, 2, 0.1f, 3, 0.1f, 0.30f, Color::Rgb8(70, 72, 84)},
      {{"Revolver", 60, false}, 1, 0.1f, 8, 0.04f, 0.40f, Color::Rgb8(150, 110, 60)},
      {{"Uzi", 150, false}, 5, 0.06f, 2, 0.14f, 0.34f, Color::Rgb8(40, 44, 52)},
      {{"Shotgun", 250, false}, 5, 0.0f, 2, 0.3f, 0.50f, Color::Rgb8(110, 60, 40)},
  };
  return guns;
}

std::vector<casual::ShopItemInfo> GunShopRow() {
  std::vector<casual::ShopItemInfo> row;
  for (const GunInfo& gun : Guns())
    row.push_back(gun.item);
  return row;
}

}  // namespace sg::stairs
