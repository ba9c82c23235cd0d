#pragma once

#include "platform/core/prefab.h"
#include "platform/core/ref.h"

namespace sg {
class NinjaGameController;
}

namespace sg::ninja_scene {

// The templates the ninja's components clone.
Prefab BoxPrefab(NinjaGameController& controller);  // a box, tagged "Box", with its lifetime
Prefab StarBurstPrefab(int slot);  // eight throwing stars in a ring, on the slot's star layer
Prefab HitSparkPrefab();           // white sparks out of a hit surface (along +y)
Prefab BoxSparkPrefab();           // golden sparks where a box was opened
Prefab PuffPrefab();               // the grey puff of a box that expired
Prefab StarExplosionPrefab();      // a star's small explosion
Prefab OutBurstPrefab(int slot);   // a knocked-out ninja's burst, in its colour

}  // namespace sg::ninja_scene
