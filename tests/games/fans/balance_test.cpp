#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "games/fans/elimination_text_behaviour.h"
#include "games/fans/field/field_layout.h"
#include "games/fans/winner.h"
#include "platform/random/random.h"
#include "tests/games/fans/fans_match.h"

namespace sg {
namespace {

using testing::FansMatchTest;

// Under the sanitizers a match costs twenty times as much: there the per-match checks run on a
// few seeds and the share of wins, which needs all twenty, is left to the plain build.
#if defined(__SANITIZE_ADDRESS__)
constexpr uint64_t kSeeds = 4;
#else
constexpr uint64_t kSeeds = 20;
#endif

// Bots-only matches (the player under the autopilot) over twenty seeds: every match ends with
// one end screen and one advert, every survivor's count is its fans, and no start slot wins far
// more than its share (2.5 of 20). Wins are counted per start slot; a shared first place counts for
// each.
TEST_F(FansMatchTest, BotMatchesOverTwentySeedsEndAndNoStartIsFavoured) {
  engine().autopilot = true;
  const fans_field::FieldLayout field = fans_field::LXZZField();
  std::array<int, 8> wins{};
  int eaten = 0;
  for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
    Random::InitState(seed);
    Open();
    RunSeconds(123);
    eaten += EliminationTextBehaviour::elimination;
    ASSERT_TRUE(Winner::anyActed()) << "seed " << seed;
    // One end screen, and every survivor's count is the fans behind it (a count past the
    // formation also counts fans that joined and left).
    EXPECT_NE(GameObject::Find("WinImage") == nullptr, GameObject::Find("Eliminated") == nullptr)
        << "seed " << seed;
    EXPECT_EQ(host().CountOf("show_Inter_Ad"), int(seed)) << "seed " << seed;
    for (const FSGlobal::Entrant& e : FSGlobal::instance->entrants()) {
      if (FSGlobal::IsEaten(e.character))
        continue;
      const int count = e.character->GetComponent<ControlScript>()->NextSlot;
      if (count <= ControlScript::kLastKeptSlot + 1) {
        EXPECT_EQ(count, FansOf(e.character.get())) << e.name << ", seed " << seed;
      }
    }
    const std::vector<ResultEntry> outcome = Winner::Outcome();
    for (const ResultEntry& entry : outcome) {
      if (entry.place != 1)
        continue;
      for (size_t slot = 0; slot < field.entrants.size(); ++slot) {
        const fans_field::Entrant& e = field.entrants[slot];
        const std::string name = e.player ? "小天才" : e.label;
        wins[slot] += name == entry.name ? 1 : 0;
      }
    }
  }
  std::printf("fans balance over %d seeds, wins by start slot (player first):", int(kSeeds));
  for (int w : wins)
    std::printf(" %d", w);
  std::printf("; characters eaten: %d\n", eaten);
  if (kSeeds < 20)
    return;
  for (size_t slot = 0; slot < wins.size(); ++slot)
    EXPECT_LE(wins[slot], 8) << field.entrants[slot].object;
}

}  // namespace
}  // namespace sg
