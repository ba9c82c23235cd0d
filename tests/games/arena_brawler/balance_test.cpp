#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "games/arena_brawler/arena_brawler_game.h"
#include "games/arena_brawler/arena_keys.h"
#include "games/arena_brawler/w_character.h"
#include "platform/core/game_object.h"
#include "platform/engine/engine.h"
#include "platform/prefs/pref_store.h"

namespace sg {
namespace {

constexpr int kSeeds = 20;
constexpr double kLimit = 240;  // simulated seconds: past the match's own limit

// The start slot of a character: the player's is 0, the bots' follow in scene order.
int SlotOf(const WCharacter& character, const std::vector<WCharacter*>& all) {
  for (size_t i = 0; i < all.size(); ++i) {
    if (all[i] == &character)
      return int(i);
  }
  return -1;
}

// Bots-only matches (the player's character on the bots' logic), the chosen character and the
// arena turning with the seed, played on behind the continue panel to the last one standing:
// no start slot and no character wins far more than its share.
TEST(ArenaBalanceTest, NoStartSlotOrCharacterWinsFarMoreThanItsShareOverTwentySeeds) {
  std::array<int, 6> bySlot{}, byLook{};
  int none = 0;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    EngineConfig config;
    config.seed = uint64_t(seed);
    config.scenes = ArenaBrawlerScenes();
    Engine engine(std::move(config));
    RegisterArenaBrawler();
    engine.autopilot = true;
    const int look = 1 + seed % 6;
    PlayerPrefs::SetInt(arena_keys::kCurrentChar, look);
    const std::string arena = "s" + std::to_string(1 + (seed / 6 + seed) % 6);
    engine.LoadSceneNow(engine.BuildIndexOf(arena));
    engine.RunFrame(1.0 / 60);
    // The player's character comes first, then the bots in their starts' order.
    std::vector<WCharacter*> all = GameObject::FindObjectsOfType<WCharacter>();
    std::stable_partition(all.begin(), all.end(), [](const WCharacter* c) {
      return c->gameObject().CompareTag(arena_keys::kPlayerTag);
    });
    ASSERT_EQ(all.size(), 6u);
    std::array<std::string, 6> avatars;
    WCharacter* last = nullptr;
    while (engine.time().realtime < kLimit) {
      engine.RunFrame(1.0 / 60);
      int standing = 0;
      for (WCharacter* c : all) {
        if (!c->out()) {
          ++standing;
          last = c;
        }
      }
      if (standing <= 1)
        break;
      last = nullptr;
    }
    if (last == nullptr) {
      ++none;
      continue;
    }
    const int slot = SlotOf(*last, all);
    ++bySlot[size_t(slot)];
    // Slot 0 wears the chosen look; the bots the others in order.
    int winnerLook = look;
    if (slot > 0) {
      int k = 0;
      for (int n = 1; n <= 6; ++n) {
        if (n != look && ++k == slot)
          winnerLook = n;
      }
    }
    ++byLook[size_t(winnerLook - 1)];
  }
  std::printf("wins by start slot:");
  for (int n : bySlot)
    std::printf(" %d", n);
  std::printf("\nwins by character:");
  for (int n : byLook)
    std::printf(" %d", n);
  std::printf("\nno single survivor: %d\n", none);
  // A fair share is 20 / 6, about 3; ten or more (three times the share) would come by chance
  // about once in a hundred such tests. The player's own slot wins less than its share: it
  // lifts only on a roll of 2 or 3.
  for (int slot = 0; slot < 6; ++slot)
    EXPECT_LT(bySlot[size_t(slot)], 10) << "start slot " << slot;
  for (int n = 0; n < 6; ++n)
    EXPECT_LT(byLook[size_t(n)], 10) << "character " << n + 1;
}

}  // namespace
}  // namespace sg
