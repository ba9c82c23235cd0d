/*
 * Keeps purchases as one comma-separated text in PlayerPrefs and parses it anew on each query, so
 * there is no second copy to hold in step. Buy checks ownership first, then takes the coins
 * through ScoreStore and records the name last.
 */
#include "common/casual/shop_ledger.h"

#include <algorithm>

#include "common/casual/score_store.h"
#include "platform/prefs/pref_store.h"

namespace sg::casual {

std::vector<std::string> ShopLedger::BoughtNames() {
  const std::string stored = PlayerPrefs::GetString(kBoughtKey, "");
  std::vector<std::string> names;
  size_t start = 0;
  // With "Uzi,Shotgun," the commas at 3 and 11 yield "Uzi" and "Shotgun", and start ends at 12,
  // the text's size.
  while (start < stored.size()) {
    size_t comma = stored.find(',', start);
    // Lets a last name without its closing comma still be read.
    if (comma == std::string::npos)
      comma = stored.size();
    // Drops the empty entry that two commas in a row would give.
    if (comma > start)
      names.push_back(stored.substr(start, comma - start));
    start = comma + 1;
  }
  return names;
}

bool ShopLedger::IsBought(std::string_view name) {
  const std::vector<std::string> names = BoughtNames();
  return std::find(names.begin(), names.end(), name) != names.end();
}

bool ShopLedger::IsUnlocked(const ShopItemInfo& item) {
  return item.unlockedByDefault || IsBought(item.name);
}

void ShopLedger::RecordPurchase(std::string_view name) {
  if (name.empty() || IsBought(name))
    return;
  std::string stored = PlayerPrefs::GetString(kBoughtKey, "");
  stored.append(name);
  stored.push_back(',');
  PlayerPrefs::SetString(kBoughtKey, stored);
}

ShopLedger::BuyResult ShopLedger::Buy(const ShopItemInfo& item) {
  if (IsUnlocked(item))
    return BuyResult::kAlreadyOwned;
  // The coins are already gone once this passes, so the ownership check has to come before it.
  if (!ScoreStore::SpendCoins(item.price))
    return BuyResult::kNotEnoughCoins;
  RecordPurchase(item.name);
  return BuyResult::kBought;
}

std::string ShopLedger::ItemInUse(const std::vector<ShopItemInfo>& row) {
  // front() needs at least one element, so an empty row falls back to an empty name.
  const std::string fallback = row.empty() ? std::string() : row.front().name;
  return PlayerPrefs::GetString(kInUseKey, fallback);
}

void ShopLedger::SetItemInUse(std::string_view name) {
  PlayerPrefs::SetString(kInUseKey, name);
}

}  // namespace sg::casual
