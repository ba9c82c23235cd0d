#pragma once

namespace sg {
class Camera;
class CanvasScript;
class GLQGameManager;
class GLQMenu;
class Service;
}  // namespace sg

namespace sg::rugby_scene {

// The HUD's strips: the top one over the field's view, the bottom one under it, in reference
// units of the 1080 × 1920 canvas. The main camera draws only between them.
inline constexpr float kTopBar = 230;
inline constexpr float kBottomBar = 400;

// The three screens (start menu, match, result), the stick and the ball's marker.
void BuildHud(CanvasScript& canvas, GLQMenu& menu, GLQGameManager& manager, Service& service,
              Camera& camera);

}  // namespace sg::rugby_scene
