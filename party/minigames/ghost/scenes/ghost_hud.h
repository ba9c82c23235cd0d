#pragma once

#include <vector>

#include "platform/core/ref.h"

namespace sg {

class GameObject;
class GhostGameController;
class RectTransform;

namespace ghost_scene {

// One badge per colour in the side band next to its corner (green over red on the left, yellow
// over blue on the right): "逃跑中 · Running" while the figure is free, "变成鬼 · Ghost" once it
// is caught. Returns the badges, which the camera keeps the yard clear of.
std::vector<Ref<RectTransform>> BuildGhostHud(GameObject* canvas, GhostGameController& controller);

}  // namespace ghost_scene
}  // namespace sg
