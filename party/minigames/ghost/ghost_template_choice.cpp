#include "party/minigames/ghost/ghost_template_choice.h"

#include "party/framework/party_slots.h"

namespace sg {

// Resolves the name to a slot, then asks the table about it, human first; neither answer gives
// kNone.
GhostKind GhostTemplateFor(std::string_view figureName, const SlotTable& slots) {
  const int slot = PartySlots::SlotOfName(figureName);
  if (slots.IsHuman(slot))
    return GhostKind::kHuman;
  if (slots.IsBot(slot))
    return GhostKind::kBot;
  return GhostKind::kNone;
}

}  // namespace sg
