#pragma once

#include "games/human_race/levels/levels.h"

namespace sg {

// Builders of the Human race's scenes.
void BuildHumanMenuScene();
void BuildHumanLevelScene(int level);  // "lvl 1" to "lvl 10"

}  // namespace sg
