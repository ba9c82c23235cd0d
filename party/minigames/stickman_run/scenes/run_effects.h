#pragma once

#include "platform/core/prefab.h"
#include "platform/math/color.h"

namespace sg::run_scene {

// The runners' templates. Each is a FadeBurst of a few sprites.
Prefab DustPrefab();
Prefab StarsPrefab();
Prefab DeathPrefab(Color colour);  // pieces of the runner in its colour
Prefab AfterImagePrefab();         // a silhouette; the runner tints it

}  // namespace sg::run_scene
