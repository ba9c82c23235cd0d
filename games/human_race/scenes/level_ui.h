#pragma once

#include "platform/core/game_object.h"

namespace sg::human_scene {

// The level's user interface: level caption and progress, the live ranking, the speed and role
// buttons, the game-over panel with the leaderboard, and the fade curtain. The speed button asks
// `playerRunner` for its rewarded video.
void BuildLevelUi(GameObject* playerRunner);

}  // namespace sg::human_scene
