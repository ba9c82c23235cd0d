#pragma once

#include <vector>

#include "platform/scene/scene_manager.h"

namespace sg {

// The fans game's one scene, "LXZZ".
std::vector<SceneDefinition> FansScenes();
// Start-up registration: the back key's "match not started" query.
void RegisterFans();

}  // namespace sg
