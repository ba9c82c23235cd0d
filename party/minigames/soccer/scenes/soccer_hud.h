#pragma once

namespace sg {

class GameObject;
class SoccerGameController;

namespace soccer_scene {

// The band above the pitch: the clock in the middle, each team's score beside it on its own
// side, and the goal celebrations ("GoalAnimation") at the outer ends of the band.
void BuildSoccerHud(GameObject* canvas, SoccerGameController& controller);

}  // namespace soccer_scene
}  // namespace sg
