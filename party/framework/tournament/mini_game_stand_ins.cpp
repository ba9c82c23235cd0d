#include "party/framework/tournament/mini_game_stand_ins.h"

namespace sg {

// Every mini-game of the collection is built and registers its own row. A new mini-game starts
// here as a stand-in row (names, maps, kind, table; no scene builders) until its registration
// replaces it.
std::vector<MiniGameInfo> MiniGameStandIns() {
  return {};
}

}  // namespace sg
