#pragma once

#include <string>

#include "platform/engine/screen.h"
#include "platform/scene/scene_manager.h"

namespace sg {

// Builders of the shell's scenes.
void BuildLoadingScene();
void BuildHubScene(int layout);  // 1 "GameMain", 2 "GameMain1"
// A clearly marked stand-in for a scene whose game is not built yet.
SceneDefinition StandInScene(std::string name, ScreenOrientation orientation);

}  // namespace sg
