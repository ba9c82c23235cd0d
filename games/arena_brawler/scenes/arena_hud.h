#pragma once

#include <vector>

#include "platform/core/game_object.h"

namespace sg {
class Camera;
class Joystick;
}  // namespace sg

namespace sg::arena_scene {

// The HUD's bands: the top strip and the stick's band at the bottom lie outside the camera's
// view of the arena, in reference units of the 1080 x 1920 screen.
inline constexpr float kTopBand = 220;
inline constexpr float kBottomBand = 440;

struct Hud {
  Joystick* joystick = nullptr;
  GameObject* sizeUp = nullptr;
  GameObject* continuePanel = nullptr;
};

// The kill count, the arena's name and the back button above the view; the stick and the
// size-up flash below it; the continue panel over everything, hidden.
Hud BuildArenaHud(const std::string& title);

// A name label over every bot's head and the player's ("OurPlayerName"), on a canvas that
// covers the camera's view, under the HUD.
void BuildNameLabels(const std::vector<GameObject*>& bots, Camera& camera);

}  // namespace sg::arena_scene
