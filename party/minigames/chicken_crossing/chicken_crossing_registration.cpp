/*
 * Builds the game's catalogue row by value and hands it to PartyMiniGames. The map entry holds
 * BuildChikkenScene as a function, so registering the row does not build the scene.
 */
#include "party/minigames/chicken_crossing/chicken_crossing_registration.h"

#include "party/minigames/chicken_crossing/scenes/chikken_scene.h"

namespace sg {

MiniGameInfo ChickenCrossingRow() {
  MiniGameInfo row;
  row.id = MiniGame::kChickenCrossing;
  row.chinese = "小鸡过马路";
  row.english = "Chicken Crossing";
  row.kind = MatchKind::kScore;
  row.table = TableKind::kFourColours;
  row.icon = "ChickenGameButton";
  row.color = Color::Rgb8(230, 170, 30);
  row.tile = "ChickenGame";
  row.handler = "ChickenGameButton";
  // The map name has the spelling of chikken_tags::kScene; the tile above is spelled differently.
  row.maps = {{"ChikkenGame", "", "", BuildChikkenScene}};
  row.built = true;
  row.controlsChinese = "过马路: 把小鸡带回自己的窝, 小心车";
  row.controlsEnglish = "Chicken Crossing: carry chickens to your pen";
  return row;
}

void RegisterChickenCrossing() {
  PartyMiniGames::Register(ChickenCrossingRow());
}

}  // namespace sg
