/*
 * Writes a place, followed by a dot, and a name into one row, skipping an unset label.
 */
#include "games/human_race/ui_leader_panel.h"

#include <string>

#include "platform/ui/text.h"

namespace sg {

void UI_LeaderPanel::UpdateStatus(int placeNumber, std::string_view name) {
  if (place)
    place->text = std::to_string(placeNumber) + ".";
  if (playerName)
    playerName->text = std::string(name);
}

}  // namespace sg
