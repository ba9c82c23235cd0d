#pragma once

#include <vector>

#include "platform/core/prefab.h"

namespace sg::street_scene {

// The traffic's car templates (compact, saloon, van, lorry in colours no player wears), each a
// kinematic body tagged "car" that drives along its up at `speed` and leaves after `range`.
std::vector<Prefab> CarPrefabs(float speed, float range);

}  // namespace sg::street_scene
