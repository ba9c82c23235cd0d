/*
 * Fills in the bumper cars' catalogue row and hands it to the mini-game register. The row's one
 * map entry carries BuildBumperScene, so the catalogue can build the scene without knowing its
 * parts.
 */
#include "party/minigames/bumper_cars/bumper_cars_registration.h"

#include "common/theme.h"
#include "party/minigames/bumper_cars/arenas/bumper_arena.h"
#include "party/minigames/bumper_cars/scenes/bumper_scene.h"

namespace sg {

MiniGameInfo BumperCarsRow() {
  MiniGameInfo row;
  row.id = MiniGame::kBumperCars;
  row.chinese = "碰碰车";
  row.english = "Bumper Cars";
  row.kind = MatchKind::kElimination;
  row.table = TableKind::kFourColours;
  row.icon = "BumperGameButton";
  row.color = theme::kPink;
  row.tile = "TanBall";
  row.handler = "BumperGameButton";
  // Both the map's name and the built scene come from the same arena data.
  row.maps = {{BumperArenaData().scene, "", "", BuildBumperScene}};
  row.built = true;
  row.controlsChinese = "碰碰车: 动作键让车掉头";
  row.controlsEnglish = "Bumper Cars: action turns the car round";
  return row;
}

void RegisterBumperCars() {
  PartyMiniGames::Register(BumperCarsRow());
}

}  // namespace sg
