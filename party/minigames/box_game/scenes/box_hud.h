#pragma once

namespace sg {

class BoxGameController;
class Boxplayer;
class GameObject;
class HudSafeCamera;
struct BoxStage;
struct PlayerCorner;

namespace box_scene {

// The title band across the top: the four scores (`ColorText`, each beside its side of the
// screen: red and green left, blue and yellow right) around the 40 s clock. Its rectangle is
// kept clear of the play area by `framing`.
void BuildBoxHud(GameObject* canvas, BoxGameController& controller, HudSafeCamera& framing);
// The pop-ups over the box: the template (a "Text" child that rises and fades) and the place
// that follows the box on the screen.
void BuildPopUps(GameObject* canvas, const BoxStage& stage, BoxGameController& controller);
// The human's corner becomes one big punch button (ring, action key, gamepad button).
void MakeCornerButton(const PlayerCorner& corner, int slot, Boxplayer& character);

}  // namespace box_scene
}  // namespace sg
