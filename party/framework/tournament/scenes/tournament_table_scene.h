#pragma once

namespace sg {

// The two tournament table scenes: "TournamentScene" (four colours) and "TournamentSceneVS"
// (two teams).
void BuildTournamentScene();
void BuildTournamentSceneVS();

}  // namespace sg
