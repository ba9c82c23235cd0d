/*
 * Describes the ghost game as one catalogue row and hands that row to the party's list of mini
 * games.
 */
#include "party/minigames/ghost/ghost_registration.h"

#include "common/theme.h"
#include "party/minigames/ghost/scenes/ghost_scene.h"

namespace sg {

MiniGameInfo GhostRow() {
  MiniGameInfo row;
  row.id = MiniGame::kGhost;
  row.chinese = "抓鬼";
  row.english = "Ghost";
  row.kind = MatchKind::kElimination;
  row.table = TableKind::kFourColours;
  row.icon = "GhostGameButton";
  row.color = theme::kViolet;
  row.tile = "GhostGame";
  row.handler = "GhostGameButton";
  // The row carries BuildGhostScene itself, uncalled, so registering the game builds no scene.
  row.maps = {{"Ghost", "", "", BuildGhostScene}};
  row.built = true;
  row.controlsChinese = "抓鬼: 躲开鬼, 被抓后变成鬼继续抓人";
  row.controlsEnglish = "Ghost: flee; once caught, hunt as a ghost";
  return row;
}

void RegisterGhost() {
  PartyMiniGames::Register(GhostRow());
}

}  // namespace sg
