/*
 * Describes the three tank modes as mini-game rows and registers them. Row fills in what the modes
 * share, Maps gathers the arenas for a scene name prefix, and each public function adds its own
 * icon, button and maps.
 */
#include "party/minigames/tanks/tank_registration.h"

#include "common/theme.h"
#include "party/minigames/tanks/arenas/tank_arena.h"
#include "party/minigames/tanks/scenes/tank_scenes.h"

namespace sg {

namespace {

constexpr Color kTankGreen = Color::Rgb8(90, 120, 70);

// Every arena of the tank game whose scene name starts with `prefix`, in order.
std::vector<MiniGameMap> Maps(const std::string& prefix) {
  std::vector<MiniGameMap> maps;
  for (const TankArena& arena : TankArenas()) {
    // Searching backwards from position 0 can match only at the very start, so this is a plain
    // prefix test.
    if (arena.scene.rfind(prefix, 0) != 0)
      continue;
    // The builder keeps its own copy of the name, because it can run after this loop, when the
    // arena reference is gone.
    const std::string scene = arena.scene;
    maps.push_back({scene, "", "", [scene] { BuildTankScene(scene); }});
  }
  return maps;
}

MiniGameInfo Row(MiniGame id, std::string chinese, std::string english, MatchKind kind,
                 TableKind table) {
  MiniGameInfo row;
  row.id = id;
  row.chinese = std::move(chinese);
  row.english = std::move(english);
  row.kind = kind;
  row.table = table;
  row.color = kTankGreen;
  row.mapPanel = 3;  // the tank game's panel holds all three modes' maps
  row.built = true;
  return row;
}

}  // namespace

MiniGameInfo TankBattleRow() {
  MiniGameInfo row = Row(MiniGame::kTankBattle, "坦克大战", "Tanks", MatchKind::kElimination,
                         TableKind::kFourColours);
  row.icon = "TankGameButton";
  row.tile = "Tanks";
  row.handler = "TankGameButton";
  row.mapButton = "TankButton";
  // None of the three prefixes begins another, so an arena lands in one mode at most.
  row.maps = Maps("TankMap");
  // One line for all three modes: they share the tank and its button.
  row.controlsChinese = "坦克 (三种玩法): 松开转圈, 按住前进, 每按一次开火";
  row.controlsEnglish = "Tanks (all modes): release to spin, hold to drive, every press fires";
  return row;
}

MiniGameInfo TankDeathmatchRow() {
  // The tile, handler and controls text keep their defaults here and in the flag row; only the
  // battle row sets them.
  MiniGameInfo row = Row(MiniGame::kTankDeathmatch, "坦克死斗", "Tank Deathmatch",
                         MatchKind::kScore, TableKind::kNone);
  row.icon = "TankGameButton";
  row.mapButton = "TankButtonDeath";
  row.maps = Maps("TankDeathmatch");
  return row;
}

MiniGameInfo TankFlagRow() {
  MiniGameInfo row = Row(MiniGame::kTankFlag, "坦克夺旗", "Capture the Flag", MatchKind::kTeam,
                         TableKind::kTwoTeams);
  row.icon = "TankFlag";
  row.mapButton = "TankButtonFlag";
  row.maps = Maps("TankFlag");
  return row;
}

void RegisterTanks() {
  PartyMiniGames::Register(TankBattleRow());
  PartyMiniGames::Register(TankDeathmatchRow());
  PartyMiniGames::Register(TankFlagRow());
}

}  // namespace sg
