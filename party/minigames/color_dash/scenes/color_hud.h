#pragma once

#include <vector>

#include "platform/core/ref.h"

namespace sg {

class ColorGameController;
class GameObject;
class RectTransform;

namespace color_scene {

// The HUD beside the floor: the clock in the band above it and each colour's score in the side
// band next to its corner (green over red on the left, yellow over blue on the right). Returns
// the elements the camera keeps the floor clear of.
std::vector<Ref<RectTransform>> BuildColorHud(GameObject* canvas, ColorGameController& controller);

}  // namespace color_scene
}  // namespace sg
