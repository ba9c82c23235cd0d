#pragma once

#include <string>

#include "party/framework/party_slots.h"

namespace sg {

// How a mini-game's match is decided.
enum class MatchKind {
  kElimination,     // the last one standing wins
  kScore,           // the highest score per colour wins (`ColorCount`)
  kTeam,            // red and yellow against blue and green (`TeamCount`)
  kFinishingOrder,  // the first to finish wins (the car race)
};

// What tells one mini-game's match apart from another's: scene data of its controller.
struct MatchRules {
  MatchKind kind = MatchKind::kElimination;
  float matchLength = 0;  // seconds on the clock; 0: no clock
  int targetScore = 0;    // a colour (score) or team (team) reaching it ends the match; 0: none
  std::string tableScene = "TournamentScene";  // "TournamentSceneVS" for team games
  int openMapOnMenu = 0;  // map panel the menu reopens: 2 stickman run, 3 tanks, 4 car race
  SlotPolicy slots = SlotPolicy::kStandard;
  bool neverInTournament = false;  // tank deathmatch: always the buttons, never points
  bool resetTimeScale = false;     // ninja: slow motion ends with the match and on the way out
};

}  // namespace sg
