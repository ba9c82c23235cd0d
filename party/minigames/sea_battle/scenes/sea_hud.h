#pragma once

namespace sg {

class GameObject;
class HudSafeCamera;
class SeaBattleController;

namespace sea_scene {

// The title band across the top: the four colours' points (`ColorText`; red and green on the
// left, blue and yellow on the right, as their cannons stand) around the 60 s clock. The camera
// keeps the sea clear of it.
void BuildSeaHud(GameObject* canvas, SeaBattleController& controller, HudSafeCamera& framing);

}  // namespace sea_scene
}  // namespace sg
