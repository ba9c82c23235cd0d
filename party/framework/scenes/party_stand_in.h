#pragma once

#include <string>

#include "party/framework/tournament/party_mini_games.h"
#include "platform/scene/scene_manager.h"

namespace sg {

// The stand-in of one map of a mini-game that is not built yet: it shows the game's name in
// both languages, leads back to the party menu (on the game's map panel, as the game's own menu
// button would) and, inside a tournament, on to the game's table.
SceneDefinition PartyStandInScene(const MiniGameInfo& game, const std::string& scene);

}  // namespace sg
