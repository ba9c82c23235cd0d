#pragma once

#include <vector>

#include "platform/scene/scene_manager.h"

namespace sg {

// The rugby game's one scene, "InGame".
std::vector<SceneDefinition> RugbyScenes();
// Start-up registration: the back key's two "InGame" queries.
void RegisterRugby();

}  // namespace sg
