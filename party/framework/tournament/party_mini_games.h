#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"

namespace sg {

// Every mini-game of the party collection, whether it is built yet or not.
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

struct MiniGameInfo {
  MiniGame id;
  std::string_view chinese, english;  // display names
  std::string_view icon;              // the menu handler whose pictogram it shows
  Color color;                        // its tile colour
  std::vector<std::string> scenes;    // its maps in menu order; one scene for most games
  TableKind table;
};

// The catalogue of the party collection's mini-games: names, scenes and tournament tables.
class PartyMiniGames {
 public:
  static const std::vector<MiniGameInfo>& All();
  static const MiniGameInfo& Info(MiniGame game);
  // The mini-game a scene belongs to, or null for a scene that is no mini-game's.
  static const MiniGameInfo* OfScene(std::string_view scene);
  // A scene's display name: "相扑 · Sumo", with the map's number for games with several maps
  // ("赛车 3 · Car Race 3"); English only ("Car Race 3") when `english`. Other scenes show their
  // own name.
  static std::string Title(std::string_view scene, bool english);
  // The table scene a tournament match of `table` goes on to ("" for kNone).
  static std::string_view TableScene(TableKind table);
};

}  // namespace sg
