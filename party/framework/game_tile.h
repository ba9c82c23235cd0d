#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class MenuController;

// A game tile of the menu's game list. A press on the tile is its game button (one player, or
// the map panel); the tile's player chips start the same game for two to four players: they make
// the game's choice and run the menu's player-count handler, so two or three players still
// answer the bots question (soccer, as always, loads at once).
class GameTile : public Component {
 public:
  GameTile();
  Ref<MenuController> menu;
  std::string gameHandler;  // the game button's handler, "SumoGameButton"...

  void Choose(int players);
};

}  // namespace sg
