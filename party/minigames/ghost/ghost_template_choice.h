#pragma once

#include <string_view>

namespace sg {

struct SlotTable;

// Which ghost a caught figure comes back as: a human's figure as the ghost its own human steers,
// a bot's as a bot ghost, and a figure of no colour in the match (or of another name) as none.
enum class GhostKind { kNone, kHuman, kBot };

// By the caught figure's name ("PlayerRed".."PlayerYellow") and the match's slots.
GhostKind GhostTemplateFor(std::string_view figureName, const SlotTable& slots);

}  // namespace sg
