#pragma once

#include <vector>

#include "platform/scene/scene_manager.h"

namespace sg {

// The arena brawler's scenes: "MainMenu", the arenas "s1" .. "s6" and the podium "Paudium".
std::vector<SceneDefinition> ArenaBrawlerScenes();
// Start-up registration: the character unlock video (request 11).
void RegisterArenaBrawler();

}  // namespace sg
