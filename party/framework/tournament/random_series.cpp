/*
 * Draws a game first and then one of its scenes, so a game with many maps is no likelier to come
 * up than a game with one.
 */
#include "party/framework/tournament/random_series.h"

#include "party/framework/tournament/built_mini_games.h"
#include "platform/random/random.h"

namespace sg {

namespace {
std::vector<MiniGame> FourColourGames(bool builtOnly) {
  std::vector<MiniGame> games;
  for (const MiniGameInfo& game : PartyMiniGames::All()) {
    if (game.table != TableKind::kFourColours)
      continue;
    if (builtOnly && !BuiltMiniGames::IsBuilt(game.id))
      continue;
    games.push_back(game.id);
  }
  return games;
}
}  // namespace

std::vector<MiniGame> RandomSeriesPool(int count) {
  std::vector<MiniGame> built = FourColourGames(true);
  if (int(built.size()) >= count)
    return built;
  return FourColourGames(false);
}

std::vector<std::string> DrawRandomSeries(int count) {
  std::vector<MiniGame> pool = RandomSeriesPool(count);
  std::vector<std::string> series;
  // A pool smaller than the count gives a shorter series, so callers should check the size.
  while (int(series.size()) < count && !pool.empty()) {
    const int pick = Random::Range(0, int(pool.size()));
    const MiniGameInfo& game = PartyMiniGames::Info(pool[pick]);
    // Removing the drawn game is what prevents repeats.
    pool.erase(pool.begin() + pick);
    series.push_back(game.scenes[Random::Range(0, int(game.scenes.size()))]);
  }
  return series;
}

}  // namespace sg
