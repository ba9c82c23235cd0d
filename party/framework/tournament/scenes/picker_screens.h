#pragma once

namespace sg {
class GameObject;
}

namespace sg::tournament_scene {

// The two pickers inside a set-up screen's `Content`: every four-colour mini-game for the big
// tournament (the race, run and tank buttons draw a map), the team games for the two-team one.
void FillBigPicker(GameObject* content);
void FillTeamPicker(GameObject* content);

}  // namespace sg::tournament_scene
