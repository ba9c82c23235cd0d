#pragma once

#include <string>
#include <vector>

#include "common/casual/shop_ledger.h"
#include "platform/math/color.h"

namespace sg::stairs {

// The guns for sale, in the shop's row order: what each costs and what its volley does.
struct GunInfo {
  casual::ShopItemInfo item;
  float numberOfShots = 2;
  float delayBetweenShots = 0.1f;
  int bulletDamage = 3;
  float ySpread = 0.1f;
  float barrelLength = 0.32f;
  Color color = Color::Rgb8(60, 60, 70);
};

const std::vector<GunInfo>& Guns();
std::vector<casual::ShopItemInfo> GunShopRow();

}  // namespace sg::stairs
