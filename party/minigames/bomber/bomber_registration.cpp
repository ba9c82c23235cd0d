/*
 * Describes the bomber to the party's catalogue and registers it there. The row carries the
 * scene's builder function along with its name, and that name repeats the text of
 * bomber_tags::kScene, so the two need to stay equal.
 */
#include "party/minigames/bomber/bomber_registration.h"

#include "party/minigames/bomber/scenes/bomber_scene.h"

namespace sg {

MiniGameInfo BomberRow() {
  MiniGameInfo row;
  row.id = MiniGame::kBomber;
  row.chinese = "炸弹人";
  row.english = "Bomber";
  row.kind = MatchKind::kElimination;
  row.table = TableKind::kFourColours;
  row.icon = "BombGameButton";
  row.color = Color::Rgb8(120, 90, 180);
  row.tile = "BombGame";
  row.handler = "BombGameButton";
  row.maps = {{"BomberGame", "", "", BuildBomberScene}};
  row.built = true;
  row.controlsChinese = "炸弹: 跑动, 躲开爆炸";
  row.controlsEnglish = "Bomber: move, keep clear of the blasts";
  return row;
}

void RegisterBomber() {
  PartyMiniGames::Register(BomberRow());
}

}  // namespace sg
