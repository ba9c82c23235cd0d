#pragma once

namespace sg {

class MenuController;

namespace tournament_scene {

// Fills the `Content` of the menu's four tournament set-up screens (`RandomCamera`,
// `RandomTanksCamera`, `BigTournamentCamera`, `VSTournamentCamera`): the two cases and the two
// pickers. The random case's three games are drawn here, as the scene's data.
void FillSetUpScreens(MenuController& menu);

}  // namespace tournament_scene
}  // namespace sg
