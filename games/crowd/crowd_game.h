#pragma once

#include <vector>

#include "platform/scene/scene_manager.h"

namespace sg {

// The crowd game's one scene, "Gameplay".
std::vector<SceneDefinition> CrowdScenes();
// Start-up registration: the back key's "match not started" query and the bonus video.
void RegisterCrowd();

}  // namespace sg
