#pragma once

#include "platform/math/vec.h"

namespace sg {

class GameObject;
class PlayerScript;
class RunGameController;
struct PlayerCorner;

namespace run_scene {

// A runner of colour `slot` standing at `start` (its feet on the start platform), inactive until
// the match enables it: body (gravity scale 2, no friction, no turning), collider, animator
// ("StayAnim", "RunAnimation"), the stick figure in its colour, sounds and templates.
PlayerScript* BuildRunner(GameObject& parent, int slot, Vec2 start, RunGameController& controller);

// Turns a human's corner into its one button: the ring catches the touch, its keys are the
// player's action keys, and a press is the runner's `PlayerButton`.
void MakeCornerButton(const PlayerCorner& corner, int slot, PlayerScript& runner);

inline constexpr float kRunnerWidth = 0.5f;
inline constexpr float kRunnerHeight = 0.9f;

}  // namespace run_scene
}  // namespace sg
