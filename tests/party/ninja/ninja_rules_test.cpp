// The ninja's rules as plain functions: what a hit takes off by the hitter's tag, and who goes
// out in which order when the time is up.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "party/framework/party_slots.h"
#include "party/minigames/ninja/ninja_damage.h"
#include "party/minigames/ninja/time_up.h"

namespace sg {
namespace {

TEST(NinjaDamageTest, WeaponsHurtOtherTeamsHazardsHurtEveryoneThreefold) {
  struct Case {
    const char* other;
    const char* mine;
    std::optional<float> damage;  // for a part worth 4
  };
  const Case cases[] = {
      {"BlueTeamWeapon", "RedTeam", 4},  // another ninja's weapon
      {"YellowTeamWeapon", "GreenTeam", 4},
      {"RedTeamWeapon", "RedTeam", std::nullopt},  // its own sword
      {"RedTeam", "RedTeam", std::nullopt},        // its own body
      {"BlueTeam", "RedTeam", std::nullopt},       // another ninja's body is not a weapon
      {"Hazard", "RedTeam", 12},                   // a throwing star
      {"Hazard", "YellowTeam", 12},
      {"Untagged", "RedTeam", std::nullopt},  // the floor
      {"Box", "RedTeam", std::nullopt},
      {"PurpleTeamWeapon", "RedTeam", std::nullopt},  // not a colour of the match
  };
  for (const Case& c : cases)
    EXPECT_EQ(HitDamage(c.other, c.mine, 4), c.damage) << c.other << " on " << c.mine;
}

TEST(NinjaTimeUpTest, TheWeakestGoFirstEqualHealthTogetherTheHealthiestStay) {
  using Groups = std::vector<std::vector<int>>;
  struct Case {
    std::vector<Standing> standing;
    Groups knockOuts;
  };
  const Case cases[] = {
      {{{0, 40}, {1, 70}, {2, 70}, {3, 90}}, Groups{{0}, {1, 2}}},
      {{{0, 100}, {1, 20}}, Groups{{1}}},
      {{{0, 50}, {1, 50}, {2, 50}}, Groups{}},  // they share the top: nobody is knocked out
      {{{0, 30}, {2, 80}, {3, 80}}, Groups{{0}}},
      {{{3, 10}}, Groups{}},
      {{}, Groups{}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TimeUpKnockOuts(c.standing), c.knockOuts);
}

TEST(NinjaTimeUpTest, NinjasSharingTheTopHealthShareTheFirstPlace) {
  const SlotTable four = SlotTable::For(4, 0);
  // Red went first, green second; blue and yellow were level when the time ran out.
  const MatchResult shared = SharedFirstPlace(four, {{0}, {2}}, {1, 3});
  EXPECT_FALSE(shared.tie);
  EXPECT_EQ(shared.winners, (std::array<bool, 4>{false, true, false, true}));
  EXPECT_EQ(shared.points, (std::array<int, 4>{0, 3, 1, 3}));

  // Two players, both level: both win.
  const MatchResult two = SharedFirstPlace(SlotTable::For(2, 0), {}, {0, 1});
  EXPECT_EQ(two.winners, (std::array<bool, 4>{true, true, false, false}));
  EXPECT_EQ(two.points, (std::array<int, 4>{3, 3, 0, 0}));
}

}  // namespace
}  // namespace sg
