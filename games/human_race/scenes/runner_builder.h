#pragma once

#include "games/human_race/levels/course.h"
#include "platform/core/game_object.h"

namespace sg::human_scene {

// The player's runner (tagged "Player", named and coloured by its Player component) and the bots,
// all under `players`. Lane `lane` sets the runner's depth, so that runners side by side stay
// visible.
GameObject* BuildPlayerRunner(GameObject* players, const course::Course& course, int lane);
GameObject* BuildBotRunner(GameObject* players, const course::Course& course, int lane, int index);

}  // namespace sg::human_scene
