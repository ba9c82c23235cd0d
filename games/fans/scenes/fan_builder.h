#pragma once

#include "platform/core/prefab.h"

namespace sg::fans_scene {

// The fan: a small grey figure that hops on the spot, with the trigger collectors touch. Its
// origin is at its feet; place it on the lawn's surface.
Prefab FanPrefab();

}  // namespace sg::fans_scene
