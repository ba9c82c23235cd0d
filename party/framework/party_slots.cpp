/*
 * Translates slot numbers to names and colours and back, and works out who plays each slot from
 * the menu's player count and bot flag. The name arrays and the colour table are all indexed by
 * slot, so they must keep the same order. Lookups answer an out-of-range slot with an empty view
 * or white instead of reading past an array.
 */
#include "party/framework/party_slots.h"

#include "platform/core/game_object.h"

namespace sg {

namespace {
constexpr std::string_view kParticipantNames[] = {"PlayerRed", "PlayerBlue", "PlayerGreen",
                                                  "PlayerYellow"};
constexpr std::string_view kColourNames[] = {"Red", "Blue", "Green", "Yellow"};
constexpr std::string_view kChineseColourNames[] = {"红色", "蓝色", "绿色", "黄色"};
}  // namespace

std::string_view PartySlots::ParticipantName(int slot) {
  return IsValid(slot) ? kParticipantNames[slot] : std::string_view{};
}

std::string_view PartySlots::ColourName(int slot) {
  return IsValid(slot) ? kColourNames[slot] : std::string_view{};
}

std::string_view PartySlots::ChineseColourName(int slot) {
  return IsValid(slot) ? kChineseColourNames[slot] : std::string_view{};
}

Color PartySlots::Colour(int slot) {
  return IsValid(slot) ? party_colors::kBySlot[slot] : Color::White();
}

int PartySlots::SlotOfName(std::string_view name) {
  for (int slot = 0; slot < kCount; ++slot) {
    if (kParticipantNames[slot] == name)
      return slot;
  }
  return -1;
}

// Callers pass a valid slot: whatever is not 0 or 3, even the -1 of SlotOfName, comes out as blue.
int PartySlots::TeamOf(int slot) {
  return slot == 0 || slot == 3 ? kRedTeam : kBlueTeam;
}

void PartySlots::MakeParticipant(GameObject& object, int slot) {
  object.SetName(std::string(ParticipantName(slot)));
  object.SetTag(std::string(kParticipantTag));
}

SlotTable SlotTable::For(int playerNumers, int needBot, SlotPolicy policy) {
  // A scene started without the menu (no set-up stored) plays like the menu's default: one human.
  const int humans = playerNumers >= 1 && playerNumers <= PartySlots::kCount ? playerNumers : 1;
  // Standard policy, two humans: needBot 1 gives 4 - 2 = 2 bots in slots 2 and 3; needBot 0 leaves
  // both empty.
  int bots = 0;
  if (policy == SlotPolicy::kSoccer) {
    bots = humans == 1 ? 1 : 0;
  } else if (humans == 1) {
    // A lone human gets three bots whatever needBot says.
    bots = 3;
  } else if (humans < PartySlots::kCount && needBot == 1) {
    bots = PartySlots::kCount - humans;
  }
  // Roles start as kEmpty, the enum's zero value, so the loop writes just the taken slots.
  SlotTable table;
  for (int slot = 0; slot < PartySlots::kCount; ++slot) {
    if (slot < humans)
      table.roles[slot] = SlotRole::kHuman;
    else if (slot < humans + bots)
      table.roles[slot] = SlotRole::kBot;
  }
  return table;
}

int SlotTable::participantCount() const {
  int n = 0;
  for (SlotRole role : roles)
    n += role == SlotRole::kEmpty ? 0 : 1;
  return n;
}

}  // namespace sg
