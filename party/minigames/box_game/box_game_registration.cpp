/*
 * Describes the button box to the party's catalogue: BoxGameRow fills a fresh row with its texts,
 * looks and scene builder on each call, and RegisterBoxGame hands such a row over at start-up.
 */
#include "party/minigames/box_game/box_game_registration.h"

#include "party/minigames/box_game/scenes/box_game_scene.h"

namespace sg {

MiniGameInfo BoxGameRow() {
  MiniGameInfo row;
  row.id = MiniGame::kButtonBox;
  row.chinese = "按钮大战";
  row.english = "Button Box";
  row.kind = MatchKind::kScore;
  row.table = TableKind::kFourColours;
  row.icon = "BoxGameButton";
  row.color = Color::Rgb8(200, 80, 80);
  row.tile = "Mora";
  row.handler = "BoxGameButton";
  row.maps = {{"BoxGame", "", "", BuildBoxGameScene}};
  row.controlsChinese = "按钮大战: 按动作键出拳, 盒子闪动时打中按钮";
  row.controlsEnglish = "Button Box: action punches; hit while the box flickers";
  row.built = true;
  return row;
}

void RegisterBoxGame() {
  PartyMiniGames::Register(BoxGameRow());
}

}  // namespace sg
