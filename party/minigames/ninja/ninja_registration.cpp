/*
 * Fills in the catalogue row of this mini-game and hands it to the shared registry; nothing is
 * listed until RegisterNinja has been called.
 */
#include "party/minigames/ninja/ninja_registration.h"

#include "party/minigames/ninja/scenes/ninja_scene.h"

namespace sg {

MiniGameInfo NinjaRow() {
  MiniGameInfo row;
  row.id = MiniGame::kNinja;
  row.chinese = "忍者";
  row.english = "Ninja";
  row.kind = MatchKind::kElimination;
  row.table = TableKind::kFourColours;
  row.icon = "NinjaGameButton";
  row.color = Color::Rgb8(70, 70, 90);
  row.tile = "NinjaGame";
  row.handler = "NinjaGameButton";
  row.controlsChinese = "忍者: 斜推一次唤醒忍者, 推动头部";
  row.controlsEnglish = "Ninja: push diagonally once to wake it, then steer its head";
  // The one map entry pairs the scene's name with the function that builds it.
  row.maps = {{"Ninja", "", "", BuildNinjaScene}};
  row.built = true;
  return row;
}

void RegisterNinja() {
  PartyMiniGames::Register(NinjaRow());
}

}  // namespace sg
