#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sg::casual {

// One thing for sale in a casual game's shop.
struct ShopItemInfo {
  std::string name;  // the item's object name, what the store records
  int price = 0;
  bool unlockedByDefault = false;
};

// What the player owns and uses, kept in the store: the bought items as their names in buying
// order, each followed by a comma ("Uzi,Shotgun,"), and the name of the item in use.
class ShopLedger {
 public:
  static constexpr std::string_view kBoughtKey = "BOUGHTITEMS";
  static constexpr std::string_view kInUseKey = "SHOPITEMTOUSE";

  // The stored names, one per entry (an empty text holds none).
  static std::vector<std::string> BoughtNames();
  // An exact entry of the stored list: "Uzi" is not bought because "MiniUzi" is.
  static bool IsBought(std::string_view name);
  static bool IsUnlocked(const ShopItemInfo& item);
  // Appends the name unless it is already an entry, so a name is never listed twice.
  static void RecordPurchase(std::string_view name);

  enum class BuyResult { kBought, kAlreadyOwned, kNotEnoughCoins };
  // Spends the price from the coins and records the item, when the coins suffice.
  static BuyResult Buy(const ShopItemInfo& item);

  // The stored item in use, or the first item's name when none is stored.
  static std::string ItemInUse(const std::vector<ShopItemInfo>& row);
  static void SetItemInUse(std::string_view name);
};

}  // namespace sg::casual
