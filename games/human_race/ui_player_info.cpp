/*
 * Writes a name into a ranking row and picks the background by comparing that name with the saved
 * player name.
 */
#include "games/human_race/ui_player_info.h"

#include "games/human_race/human_keys.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace sg {

void UI_PlayerInfo::UpdateInfo(std::string_view name) {
  if (playerName)
    playerName->text = std::string(name);
  if (bg)
    bg->color = name == human_keys::PlayerName() ? playerColor : AIColor;
}

}  // namespace sg
