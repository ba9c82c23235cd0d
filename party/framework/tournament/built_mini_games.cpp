/*
 * A thin view over the mini-game catalogue: the built flag lives in the catalogue's rows and no
 * second list is kept, so each query reflects their current state.
 */
#include "party/framework/tournament/built_mini_games.h"

namespace sg {

void BuiltMiniGames::Register(MiniGame game) {
  PartyMiniGames::SetBuilt(game, true);
}

bool BuiltMiniGames::IsBuilt(MiniGame game) {
  return PartyMiniGames::Info(game).built;
}

std::vector<MiniGame> BuiltMiniGames::All() {
  std::vector<MiniGame> games;
  for (const MiniGameInfo& game : PartyMiniGames::All()) {
    if (game.built)
      games.push_back(game.id);
  }
  return games;
}

void BuiltMiniGames::Clear() {
  for (const MiniGameInfo& game : PartyMiniGames::All())
    PartyMiniGames::SetBuilt(game.id, false);
}

}  // namespace sg
