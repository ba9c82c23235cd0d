#pragma once

#include <vector>

#include "platform/scene/scene_manager.h"

namespace sg {

// The stairs shooter's one scene, "chiji".
std::vector<SceneDefinition> StairsShooterScenes();
// Start-up registrations: the reward of request 16 (the shop's video unlock) and the back
// key's main-menu query.
void RegisterStairsShooter();

}  // namespace sg
