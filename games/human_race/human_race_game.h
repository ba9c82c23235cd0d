#pragma once

#include <vector>

#include "platform/scene/scene_manager.h"

namespace sg {

// The Human race's scenes in build order: "Main Menu", then "lvl 1" to "lvl 10".
std::vector<SceneDefinition> HumanRaceScenes();
// Start-up registrations: the rewards of requests 2 (colour unlock) and 3 (speed boost) and the
// back key's game-over query.
void RegisterHumanRace();

}  // namespace sg
