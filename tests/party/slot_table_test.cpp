/*
 * Checks how a player count and an answer about bots turn into four slot roles, and how slots map
 * to names and teams. Two tests pass the inputs to SlotTable::For and compare the whole role
 * array, first under the default policy and then under SlotPolicy::kSoccer. The last test looks up
 * PartySlots from slot to name and from name back to slot. No scene is loaded, so the tests share
 * no state.
 */
#include <gtest/gtest.h>

#include "party/framework/party_slots.h"

namespace sg {
namespace {

// One-character names let a row of roles read as a picture of the four slots.
constexpr SlotRole H = SlotRole::kHuman;
constexpr SlotRole B = SlotRole::kBot;
constexpr SlotRole _ = SlotRole::kEmpty;

TEST(SlotTableTest, HumansTakeTheLowestSlotsAndBotsFillTheRestAsSetUp) {
  struct Case {
    int playerNumers;
    int needBot;
    std::array<SlotRole, 4> roles;
    int participants;
  };
  const Case cases[] = {
      {1, 0, {H, B, B, B}, 4},  // one human always gets three bots
      {1, 1, {H, B, B, B}, 4},
      {2, 0, {H, H, _, _}, 2},
      {2, 1, {H, H, B, B}, 4},
      {3, 0, {H, H, H, _}, 3},
      {3, 1, {H, H, H, B}, 4},
      {4, 0, {H, H, H, H}, 4},  // four humans: bots are never asked for
      {4, 1, {H, H, H, H}, 4},
      {0, 0, {H, B, B, B}, 4},  // no set-up stored (scene started without the menu)
      {0, 1, {H, B, B, B}, 4},
  };
  for (const Case& c : cases) {
    const SlotTable t = SlotTable::For(c.playerNumers, c.needBot);
    EXPECT_EQ(t.roles, c.roles) << c.playerNumers << "/" << c.needBot;
    EXPECT_EQ(t.participantCount(), c.participants) << c.playerNumers << "/" << c.needBot;
  }
}

TEST(SlotTableTest, SoccerPlaysOneHumanAgainstOneBotAndIgnoresTheBotsAnswer) {
  // The parentheses keep the macro from splitting the braces at their commas; std::array deduces
  // its type and size from the four roles.
  EXPECT_EQ(SlotTable::For(1, 0, SlotPolicy::kSoccer).roles, (std::array{H, B, _, _}));
  EXPECT_EQ(SlotTable::For(1, 1, SlotPolicy::kSoccer).roles, (std::array{H, B, _, _}));
  EXPECT_EQ(SlotTable::For(2, 1, SlotPolicy::kSoccer).roles, (std::array{H, H, _, _}));
  EXPECT_EQ(SlotTable::For(3, 1, SlotPolicy::kSoccer).roles, (std::array{H, H, H, _}));
  EXPECT_EQ(SlotTable::For(4, 0, SlotPolicy::kSoccer).roles, (std::array{H, H, H, H}));
}

TEST(PartySlotsTest, NamesColoursAndTeamsFollowTheSlotOrder) {
  const char* names[] = {"PlayerRed", "PlayerBlue", "PlayerGreen", "PlayerYellow"};
  // Slots 0 and 3 are one team, slots 1 and 2 the other, so the team does not simply alternate
  // with the slot.
  const int teams[] = {PartySlots::kRedTeam, PartySlots::kBlueTeam, PartySlots::kBlueTeam,
                       PartySlots::kRedTeam};
  for (int slot = 0; slot < 4; ++slot) {
    EXPECT_EQ(PartySlots::ParticipantName(slot), names[slot]);
    EXPECT_EQ(PartySlots::SlotOfName(names[slot]), slot);
    EXPECT_EQ(PartySlots::TeamOf(slot), teams[slot]);
  }
  EXPECT_EQ(PartySlots::SlotOfName("PlayerPurple"), -1);  // the flag game's extra tanks
  // The lookup is case-sensitive: this differs from a known name in its capitals alone.
  EXPECT_EQ(PartySlots::SlotOfName("playerred"), -1);
}

}  // namespace
}  // namespace sg
