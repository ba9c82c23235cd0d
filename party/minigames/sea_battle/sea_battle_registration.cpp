/*
 * Describes the sea battle as one catalogue row, built afresh on each call, and hands that row to
 * the mini-game catalogue.
 */
#include "party/minigames/sea_battle/sea_battle_registration.h"

#include "party/minigames/sea_battle/scenes/sea_battle_scene.h"

namespace sg {

MiniGameInfo SeaBattleRow() {
  MiniGameInfo row;
  row.id = MiniGame::kSeaBattle;
  row.chinese = "海战";
  row.english = "Sea Battle";
  row.kind = MatchKind::kScore;
  row.table = TableKind::kFourColours;
  row.icon = "SeaBattleGameButton";
  row.color = Color::Rgb8(40, 110, 170);
  row.tile = "SeaBattle";
  row.handler = "SeaBattleGameButton";
  // The builder goes in as a function, so describing the row builds no scene.
  row.maps = {{"SeaBattle", "", "", BuildSeaBattleScene}};
  row.controlsChinese = "海战: 向后拉摇杆瞄准, 松开开炮";
  row.controlsEnglish = "Sea Battle: pull the stick back to aim, let go to fire";
  row.built = true;
  return row;
}

void RegisterSeaBattle() {
  PartyMiniGames::Register(SeaBattleRow());
}

}  // namespace sg
