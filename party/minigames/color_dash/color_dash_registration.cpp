/*
 * Builds the game's catalogue row by value and hands it to the party registry. The map entry
 * carries `BuildColorDashScene` as a function, so registering passes the scene's builder along
 * without building the scene.
 */
#include "party/minigames/color_dash/color_dash_registration.h"

#include "common/theme.h"
#include "party/minigames/color_dash/scenes/color_dash_scene.h"

namespace sg {

MiniGameInfo ColorDashRow() {
  MiniGameInfo row;
  row.id = MiniGame::kColorDash;
  row.chinese = "颜色冲刺";
  row.english = "Color Dash";
  row.kind = MatchKind::kScore;
  row.table = TableKind::kFourColours;
  row.icon = "ColorGameButton";
  row.color = theme::kMint;
  row.tile = "Colors";
  row.handler = "ColorGameButton";
  row.maps = {{"ColorDash", "", "", BuildColorDashScene}};
  row.built = true;
  row.controlsChinese = "颜色冲刺: 走过地块涂色, 碰颜色箱得分";
  row.controlsEnglish = "Color Dash: walk to paint, bank at a paint box";
  return row;
}

void RegisterColorDash() {
  PartyMiniGames::Register(ColorDashRow());
}

}  // namespace sg
