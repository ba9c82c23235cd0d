#pragma once

#include "common/game_pause.h"

namespace sg {

// The pause of a running level, on the level's canvas. The panel offers resume, the same level
// again and the game's menu. Once the game-over panel shows there is nothing to pause and Escape
// is the back key again.
class LevelPause : public GamePause {
 public:
  LevelPause();

  void RestartLevel();
  void ToMenu();

  bool canPause() const override;
};

}  // namespace sg
