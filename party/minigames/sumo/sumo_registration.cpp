/*
 * Fills sumo's row as an elimination game with one map and hands it to PartyMiniGames.
 */
#include "party/minigames/sumo/sumo_registration.h"

#include "common/theme.h"
#include "party/minigames/sumo/scenes/sumo_scene.h"

namespace sg {

MiniGameInfo SumoRow() {
  MiniGameInfo row;
  row.id = MiniGame::kSumo;
  row.chinese = "相扑";
  row.english = "Sumo";
  row.kind = MatchKind::kElimination;
  row.table = TableKind::kFourColours;
  row.icon = "SumoGameButton";
  row.color = theme::kAccent;
  row.tile = "PushBady";
  row.handler = "SumoGameButton";
  row.maps = {{"Sumo", "", "", BuildSumoScene}};
  row.built = true;
  // Both texts describe PressButton and ButtonUp of SumoPlayer, so a change to what these do needs
  // new wording in both languages.
  row.controlsChinese = "相扑: 按住动作键冲刺, 松开转身";
  row.controlsEnglish = "Sumo: hold action to charge, let go to turn";
  return row;
}

void RegisterSumo() {
  PartyMiniGames::Register(SumoRow());
}

}  // namespace sg
