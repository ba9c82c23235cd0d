#pragma once

#include <array>
#include <string_view>

#include "platform/math/color.h"

namespace sg {

class GameObject;

// The four colour slots of every party match, always in this order: 0 red, 1 blue, 2 green,
// 3 yellow. Participants are told apart by their object names ("PlayerRed"...), so these names
// are what results are attributed by.
class PartySlots {
 public:
  static constexpr int kCount = 4;
  static constexpr int kRedTeam = 0;   // red and yellow
  static constexpr int kBlueTeam = 1;  // blue and green
  // Every participant's tag: the match gathers its participants by it.
  static constexpr std::string_view kParticipantTag = "Player";

  static std::string_view ParticipantName(int slot);  // "PlayerRed" ... "PlayerYellow"
  static std::string_view ColourName(int slot);       // "Red" ... "Yellow"
  static std::string_view ChineseColourName(int slot);
  static Color Colour(int slot);
  // The slot of a participant name, or -1 for any other name (the flag game's extra tanks).
  static int SlotOfName(std::string_view name);
  static int TeamOf(int slot);
  static bool IsValid(int slot) { return slot >= 0 && slot < kCount; }

  // Scene helper: names an object after its slot and tags it "Player".
  static void MakeParticipant(GameObject& object, int slot);
};

enum class SlotRole { kEmpty, kHuman, kBot };

// Which colours humans and bots play, from the menu's set-up. Humans take the lowest slots.
enum class SlotPolicy {
  kStandard,  // one human or four: bots fill the rest; two or three: bots only when asked for
  kSoccer,    // one human plays a single bot; two to four humans play without bots
};

struct SlotTable {
  std::array<SlotRole, PartySlots::kCount> roles{};

  static SlotTable For(int playerNumers, int needBot, SlotPolicy policy = SlotPolicy::kStandard);

  bool TakesPart(int slot) const {
    return PartySlots::IsValid(slot) && roles[slot] != SlotRole::kEmpty;
  }
  bool IsHuman(int slot) const {
    return PartySlots::IsValid(slot) && roles[slot] == SlotRole::kHuman;
  }
  bool IsBot(int slot) const { return PartySlots::IsValid(slot) && roles[slot] == SlotRole::kBot; }
  // How many colours take part: the N of the tournament points table.
  int participantCount() const;
  bool operator==(const SlotTable&) const = default;
};

}  // namespace sg
