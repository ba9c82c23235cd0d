/*
 * Turns a chip press into two menu calls: the game is prepared first, because the player-count
 * operation that follows acts on that choice.
 */
#include "party/framework/game_tile.h"

#include "party/framework/menu_controller.h"

namespace sg {

GameTile::GameTile() {
  Expose("Choose2", [this] { Choose(2); });
  Expose("Choose3", [this] { Choose(3); });
  Expose("Choose4", [this] { Choose(4); });
}

void GameTile::Choose(int players) {
  MenuController* m = menu.get();
  if (m == nullptr || !m->PrepareGame(gameHandler))
    return;
  m->CallOperation("Player" + std::to_string(players));
}

}  // namespace sg
