/*
 * Describes soccer to the party's catalogue as a team game with a two-team table and adds that row
 * to it.
 */
#include "party/minigames/soccer/soccer_registration.h"

#include "party/minigames/soccer/scenes/soccer_scene.h"

namespace sg {

MiniGameInfo SoccerRow() {
  MiniGameInfo row;
  row.id = MiniGame::kSoccer;
  row.chinese = "足球";
  row.english = "Soccer";
  row.kind = MatchKind::kTeam;
  row.table = TableKind::kTwoTeams;
  row.icon = "SoccerGameButton";
  row.color = party_colors::kGreen;
  row.tile = "FootBall";
  row.handler = "SoccerGameButton";
  // The builder is passed as a function, not called, so registering the game builds no scene.
  row.maps = {{"Soccer", "", "", BuildSoccerScene}};
  row.built = true;
  row.controlsChinese = "足球: 跑向球就能踢球";
  row.controlsEnglish = "Soccer: run into the ball to kick it";
  return row;
}

void RegisterSoccer() {
  PartyMiniGames::Register(SoccerRow());
}

}  // namespace sg
