#pragma once

#include "platform/math/vec.h"

namespace sg {
class Camera;
class CrowdManager;
class DragPad;
class Service;
class UIManager;
}  // namespace sg

namespace sg::crowd_scene {

// The HUD's top strip (reference units of 1920): the clock, the kills and the three biggest
// groups. The city is drawn below it.
inline constexpr float kTopBar = 230;
inline constexpr float kViewTop = 1 - kTopBar / 1920;

struct Hud {
  UIManager* ui = nullptr;
  DragPad* pad = nullptr;
};

// Every panel of "Gameplay" (menu, in-game, time-out, killed-by), the groups' markers and the
// drag pad, wired to the match.
Hud BuildHud(CrowdManager& manager, Service& service, Camera& camera, int markers);

}  // namespace sg::crowd_scene
