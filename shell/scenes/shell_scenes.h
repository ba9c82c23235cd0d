#pragma once

#include <string>

#include "platform/scene/scene_manager.h"
#include "platform/screen/screen.h"

namespace sg {

// Builders of the shell's scenes.
void BuildLoadingScene();
void BuildHubScene(int layout);  // 1 "GameMain", 2 "GameMain1"
// A clearly marked stand-in for a scene whose game is not built yet. A party mini-game's stand-in
// names the tournament table its matches go on to ("TournamentScene" or "TournamentSceneVS"):
// reached inside a tournament, it offers to go on to that table with no points for anyone, so a
// series can always be played to its end.
SceneDefinition StandInScene(std::string name, ScreenOrientation orientation,
                             std::string tournamentTable = {});

}  // namespace sg
