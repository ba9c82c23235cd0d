/*
 * Checks buying, owning and selecting shop items, and the score and coin counters, against the
 * stored preferences behind them. Tests write "SPECIALPOINTS" (coins) and "BOUGHTITEMS" (names,
 * each followed by a comma) directly, call ShopLedger or ScoreStore, then read back the results.
 * Both key names and the list format are therefore fixed by these expectations.
 */
#include <gtest/gtest.h>

#include "common/casual/score_store.h"
#include "common/casual/shop_ledger.h"
#include "platform/prefs/pref_store.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

using casual::ScoreStore;
using casual::ShopItemInfo;
using casual::ShopLedger;
using BuyResult = ShopLedger::BuyResult;

class ShopLedgerTest : public testing::EngineFixture {};

TEST_F(ShopLedgerTest, TheBuyTable) {
  const ShopItemInfo uzi{"Uzi", 150, false};
  struct Case {
    const char* name;
    int coins;
    const char* bought;  // "BOUGHTITEMS" before
    BuyResult result;
    int coinsAfter;
    const char* boughtAfter;
  } cases[] = {
      {"exactly the price", 150, "", BuyResult::kBought, 0, "Uzi,"},
      {"more than the price", 200, "Revolver,", BuyResult::kBought, 50, "Revolver,Uzi,"},
      {"one coin short", 149, "", BuyResult::kNotEnoughCoins, 149, ""},
      {"already bought", 500, "Uzi,", BuyResult::kAlreadyOwned, 500, "Uzi,"},
      // A longer name that contains the item's is another item.
      {"a name containing it", 150, "MiniUzi,", BuyResult::kBought, 0, "MiniUzi,Uzi,"},
  };
  // Both keys are overwritten for each case, so no purchase carries over from the case before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefs::SetInt("SPECIALPOINTS", c.coins);
    PlayerPrefs::SetString("BOUGHTITEMS", c.bought);
    // With 200 coins and "Revolver," stored, buying takes 150, leaves 50 and appends "Uzi,"; a
    // refused purchase changes neither key.
    EXPECT_EQ(ShopLedger::Buy(uzi), c.result);
    EXPECT_EQ(ScoreStore::coins(), c.coinsAfter);
    EXPECT_EQ(PlayerPrefs::GetString("BOUGHTITEMS"), c.boughtAfter);
  }
}

TEST_F(ShopLedgerTest, ANameIsRecordedOnceAndOnlyExactEntriesUnlock) {
  ShopLedger::RecordPurchase("Shotgun");
  ShopLedger::RecordPurchase("Shotgun");
  EXPECT_EQ(PlayerPrefs::GetString("BOUGHTITEMS"), "Shotgun,");
  EXPECT_TRUE(ShopLedger::IsBought("Shotgun"));
  EXPECT_FALSE(ShopLedger::IsBought("Shot"));
  EXPECT_FALSE(ShopLedger::IsBought(""));
  // Unlocked through its own flag: "Pistol" was never recorded as bought.
  EXPECT_TRUE(ShopLedger::IsUnlocked({"Pistol", 0, true}));
  EXPECT_FALSE(ShopLedger::IsUnlocked({"Uzi", 10, false}));
}

// A damaged list (empty entries, no final comma) still reads entry by entry, and the next
// purchase is appended as a whole entry.
TEST_F(ShopLedgerTest, ADamagedListStillReadsEntryByEntry) {
  PlayerPrefs::SetString("BOUGHTITEMS", ",,Uzi,,Revolver");
  EXPECT_EQ(ShopLedger::BoughtNames(), (std::vector<std::string>{"Uzi", "Revolver"}));
  EXPECT_TRUE(ShopLedger::IsBought("Revolver"));
  // The comma only separates entries, so it can't match as part of a name.
  EXPECT_FALSE(ShopLedger::IsBought("Revolver,"));
}

TEST_F(ShopLedgerTest, TheItemInUseDefaultsToTheFirstOfTheRow) {
  const std::vector<ShopItemInfo> row = {{"Pistol", 0, true}, {"Uzi", 10, false}};
  EXPECT_EQ(ShopLedger::ItemInUse(row), "Pistol");
  ShopLedger::SetItemInUse("Uzi");
  EXPECT_EQ(ShopLedger::ItemInUse(row), "Uzi");
  // A stored choice is returned even when the row is empty and doesn't list it.
  EXPECT_EQ(ShopLedger::ItemInUse({}), "Uzi");
}

TEST_F(ShopLedgerTest, TheHighScoreFollowsTheBestRunAndCoinsNeverGoNegative) {
  ScoreStore::ResetScore();
  ScoreStore::AddScore(5);
  EXPECT_EQ(ScoreStore::highScore(), 5);
  ScoreStore::ResetScore();
  ScoreStore::AddScore(3);
  // ResetScore starts a new run but keeps the high score: 3 stays under 5, then 3 + 4 = 7 passes
  // it.
  EXPECT_EQ(ScoreStore::highScore(), 5);
  ScoreStore::AddScore(4);
  EXPECT_EQ(ScoreStore::highScore(), 7);
  PlayerPrefs::SetInt("SPECIALPOINTS", 2);
  EXPECT_FALSE(ScoreStore::SpendCoins(3));
  EXPECT_EQ(ScoreStore::coins(), 2);
  // A negative price is refused too; subtracting -5 would otherwise add coins.
  EXPECT_FALSE(ScoreStore::SpendCoins(-5));
  EXPECT_EQ(ScoreStore::coins(), 2);
}

}  // namespace
}  // namespace sg
