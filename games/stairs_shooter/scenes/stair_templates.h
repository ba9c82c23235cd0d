#pragma once

#include <vector>

#include "platform/core/prefab.h"

namespace sg::stairs_scene {

// The flight's shape, shared by every template so that flights join up: five steps rising
// toward +x (mirrored flights rise toward -x), then a landing where the enemy stands.
inline constexpr int kStepCount = 5;
inline constexpr float kStepWidth = 0.5f;
inline constexpr float kStepHeight = 0.3f;
inline constexpr float kFirstStepX = -1.25f;  // local x of the first step's middle
inline constexpr float kDepth = 1.6f;         // the flight's depth along z, from z = -0.5

// The flight templates: plain, with a railing at the back, with a pillar under the landing.
std::vector<Prefab> StairTemplates();

}  // namespace sg::stairs_scene
