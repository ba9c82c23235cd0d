#pragma once

#include <vector>

#include "platform/scene/scene_manager.h"

namespace sg {

// Every scene of the app in build order; index 0 is the loading scene. The party mini-games'
// scenes come from their catalogue: real scenes for built games, stand-ins for the others.
std::vector<SceneDefinition> AppBuildList();
// The same from the catalogue as it stands, without registering the built games first (tests
// that make a row a stand-in again).
std::vector<SceneDefinition> AppScenes();
// Fills the party catalogue with every built mini-game's row (AppBuildList does it first).
void RegisterPartyMiniGames();

}  // namespace sg

namespace sg {
// Start-up registrations of the games (rewards, back-key queries).
void RegisterGames();
}  // namespace sg
