#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "party/framework/match_rules.h"
#include "platform/math/color.h"

namespace sg {

// Every mini-game of the party collection, whether it is built yet or not. The catalogue keeps
// its rows in this order, which is also the order of the menu's tiles.
enum class MiniGame {
  kCarRace,
  kTankBattle,
  kStickmanRun,
  kSoccer,
  kSumo,
  kSeaBattle,
  kGhost,
  kBumperCars,
  kColorDash,
  kButtonBox,
  kNinja,
  kChickenCrossing,
  kBank,
  kBomber,
  kTankDeathmatch,
  kTankFlag,
};

// Which tournament table a mini-game's matches go on to.
enum class TableKind {
  kNone,         // never part of a tournament (the tank deathmatch)
  kFourColours,  // "TournamentScene"
  kTwoTeams,     // "TournamentSceneVS"
};

// One map of a mini-game: its scene, its own display name (empty: "<game> <n>"), and the
// builder of its scene once the game is built.
struct MiniGameMap {
  std::string scene;
  std::string chinese, english;
  std::function<void()> build;  // null while the game is a stand-in
};

// One row of the catalogue: everything the menu, the tournaments and the build list need to
// know about a mini-game.
struct MiniGameInfo {
  MiniGame id;
  std::string chinese, english;  // display names
  MatchKind kind = MatchKind::kElimination;
  TableKind table = TableKind::kFourColours;
  std::string icon;       // the pictogram, named after the menu handler it stands for
  Color color;            // its tile colour
  std::string tile;       // the menu tile's object name (its unlock mark); "" without a tile
  std::string handler;    // the menu's game button handler; "" for modes reached through a tile
  int mapPanel = 0;       // the menu panel of its maps (2 run, 3 tanks, 4 race); 0: loads at once
  std::string mapButton;  // map handlers are this followed by 1, 2, ...; "" for one-scene games
  std::vector<MiniGameMap> maps;    // in menu order; one for most games
  std::vector<std::string> scenes;  // the maps' scene names, in the same order
  bool built = false;               // its scenes are real, not stand-ins
  // The game's own controls in one line of the party menu's help panel, both languages
  // ("碰碰车: 动作键掉头", "Bumper Cars: the action key turns the car"); "" when the Move and
  // Action columns say all there is.
  std::string controlsChinese, controlsEnglish;
};

// The catalogue of the party collection's mini-games. Every row starts as a stand-in (see
// mini_game_stand_ins.cpp); a built game's registration replaces its row with the real one:
//
//   void RegisterCarRace() { PartyMiniGames::Register(CarRaceRow()); }
//
// The menu's tiles and map buttons, the tournament draws and pickers, the build list and the
// tests all read this catalogue; nothing else lists mini-games or their scenes.
class PartyMiniGames {
 public:
  // Replaces the row of `game.id` (filling `scenes` from `maps`).
  static void Register(MiniGameInfo game);
  static const std::vector<MiniGameInfo>& All();
  static const MiniGameInfo& Info(MiniGame game);
  // The mini-game a scene belongs to, or null for a scene that is no mini-game's.
  static const MiniGameInfo* OfScene(std::string_view scene);
  // The row whose menu handler or map button handler is `handler`, or null.
  static const MiniGameInfo* OfHandler(std::string_view handler);
  // A scene's display name: "相扑 · Sumo", with the map's number for games with several maps
  // ("赛车 3 · Car Race 3"); English only ("Car Race 3") when `english`. Other scenes show their
  // own name.
  static std::string Title(std::string_view scene, bool english);
  // The table scene a tournament match of `table` goes on to ("" for kNone).
  static std::string_view TableScene(TableKind table);
  // Marks a row built or not without touching its scenes (tests of the tournament draws).
  static void SetBuilt(MiniGame game, bool built);
};

// What a tile or a tournament entry of a game that is not built yet says, in both languages.
inline constexpr std::string_view kNotBuiltChinese = "未完成";
inline constexpr std::string_view kNotBuiltEnglish = "not built yet";

}  // namespace sg
