#pragma once

#include <vector>

#include "platform/core/ref.h"

namespace sg {
class GameObject;
}

namespace sg::ninja_scene {

// Builds the dojo (floor, walls, ceiling, ledges, the back wall that takes the shadows and the
// sun that casts them) and its box spawn points; returns the points ("Point1"..).
std::vector<Ref<GameObject>> BuildArena();

// Points the camera at the room from the front: the room fills the screen's middle, with the
// bands either side free for the players' corners and the band above it for the health bars.
void FrameArena(GameObject& camera);

}  // namespace sg::ninja_scene
