#pragma once

#include <vector>

#include "platform/scene/scene_manager.h"

namespace sg {

// Every scene of the app in build order; index 0 is the loading scene.
std::vector<SceneDefinition> AppBuildList();

}  // namespace sg

namespace sg {
// Start-up registrations of the games (rewards, back-key queries).
void RegisterGames();
}  // namespace sg
