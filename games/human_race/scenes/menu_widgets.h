#pragma once

#include "platform/core/game_object.h"
#include "platform/math/vec.h"

namespace sg {
class Animator;
class UI_MenuProgressBar;
}  // namespace sg

namespace sg::human_scene {

// The progress display: current level in a circle on the left, next level on the right, the bar
// between them.
UI_MenuProgressBar* BuildProgressDisplay(GameObject* parent, Vec2 at);
// The full-screen fade of scene changes, on top of everything; returns its animator.
Animator* BuildFadeCurtain(GameObject* canvas);

}  // namespace sg::human_scene
