#pragma once

namespace sg {

class GameObject;
class HelpPanel;
class MenuController;

// The panels of the menu scene, each built on the canvas and wired into the menu's fields.
// Panels other than the game list are built hidden.
namespace menu_scene {

GameObject* BuildGameList(GameObject* canvas, MenuController& menu, HelpPanel& help);
GameObject* BuildPlayerCount(GameObject* canvas, MenuController& menu);
GameObject* BuildRunMaps(GameObject* canvas, MenuController& menu);
GameObject* BuildTankMaps(GameObject* canvas, MenuController& menu);
GameObject* BuildRaceMaps(GameObject* canvas, MenuController& menu);
GameObject* BuildTournamentKinds(GameObject* canvas, MenuController& menu);
void BuildTournamentSetUps(GameObject* canvas, MenuController& menu);
void BuildBotsQuestion(GameObject* canvas, MenuController& menu);
void BuildHelp(GameObject* canvas, HelpPanel& help);
// The row of player-count chips under a map panel's title.
void BuildPlayerRow(GameObject* panel, MenuController& menu);

}  // namespace menu_scene
}  // namespace sg
