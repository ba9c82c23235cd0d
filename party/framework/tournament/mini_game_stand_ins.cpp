#include "party/framework/tournament/mini_game_stand_ins.h"

#include "common/theme.h"

namespace sg {

namespace {

std::vector<MiniGameMap> Numbered(const std::string& prefix, int count) {
  std::vector<MiniGameMap> maps;
  for (int i = 1; i <= count; ++i)
    maps.push_back({prefix + std::to_string(i)});
  return maps;
}

// A row without maps of its own in the menu: it loads its one scene at once.
MiniGameInfo Row(MiniGame id, std::string chinese, std::string english, MatchKind kind,
                 std::string tile, std::string handler, Color color, std::vector<MiniGameMap> maps,
                 TableKind table = TableKind::kFourColours) {
  MiniGameInfo row;
  row.id = id;
  row.chinese = std::move(chinese);
  row.english = std::move(english);
  row.kind = kind;
  row.table = table;
  row.icon = handler;
  row.color = color;
  row.tile = std::move(tile);
  row.handler = std::move(handler);
  row.maps = std::move(maps);
  for (const MiniGameMap& map : row.maps)
    row.scenes.push_back(map.scene);
  return row;
}

MiniGameInfo WithMapPanel(MiniGameInfo row, int panel, std::string mapButton) {
  row.mapPanel = panel;
  row.mapButton = std::move(mapButton);
  return row;
}

}  // namespace

std::vector<MiniGameInfo> MiniGameStandIns() {
  using M = MiniGame;
  using K = MatchKind;
  const Color tankGreen = Color::Rgb8(90, 120, 70);
  MiniGameInfo deathmatch = Row(M::kTankDeathmatch, "坦克死斗", "Tank Deathmatch", K::kScore, "",
                                "", tankGreen, Numbered("TankDeathmatch", 2), TableKind::kNone);
  deathmatch.icon = "TankGameButton";
  deathmatch.mapPanel = 3;  // the tank game's panel holds its maps
  deathmatch.mapButton = "TankButtonDeath";
  MiniGameInfo flag = Row(M::kTankFlag, "坦克夺旗", "Capture the Flag", K::kTeam, "", "", tankGreen,
                          Numbered("TankFlag", 3), TableKind::kTwoTeams);
  flag.icon = "TankFlag";
  flag.mapPanel = 3;
  flag.mapButton = "TankButtonFlag";
  return {
      WithMapPanel(Row(M::kTankBattle, "坦克大战", "Tanks", K::kElimination, "Tanks",
                       "TankGameButton", tankGreen, Numbered("TankMap", 8)),
                   3, "TankButton"),
      deathmatch,
      flag,
  };
}

}  // namespace sg
