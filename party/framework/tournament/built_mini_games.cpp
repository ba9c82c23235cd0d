#include "party/framework/tournament/built_mini_games.h"

#include <algorithm>

namespace sg {

namespace {
std::vector<MiniGame>& Registered() {
  static std::vector<MiniGame> games;
  return games;
}
}  // namespace

void BuiltMiniGames::Register(MiniGame game) {
  if (!IsBuilt(game))
    Registered().push_back(game);
}

bool BuiltMiniGames::IsBuilt(MiniGame game) {
  const std::vector<MiniGame>& games = Registered();
  return std::find(games.begin(), games.end(), game) != games.end();
}

std::vector<MiniGame> BuiltMiniGames::All() {
  std::vector<MiniGame> games = Registered();
  std::sort(games.begin(), games.end());
  return games;
}

void BuiltMiniGames::Clear() {
  Registered().clear();
}

}  // namespace sg
