#pragma once

namespace sg {

class BallPlayerscript;
class GameObject;
class Text;
struct PlayerCorner;

namespace bumper_scene {

// The lives label beside a side's corner: a heart and the number, outlined in the colour.
Text* AddLivesLabel(GameObject* canvas, int slot);
// Turns a player's corner into the car's one button: touching the ring presses it; the label
// under it names the key of the player's keyboard set (the gamepad's button works too).
void MakeCornerButton(const PlayerCorner& corner, int slot, BallPlayerscript& car);
// The game's name and its one rule, in the free band on the left of the arena.
void AddTitle(GameObject* canvas);

}  // namespace bumper_scene
}  // namespace sg
