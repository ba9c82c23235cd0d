#pragma once

#include <vector>

#include "platform/core/prefab.h"
#include "platform/math/color.h"

namespace sg::stairs_scene {

// One prefab per gun of the shop's row, in its order: a GunShooter whose picture, muzzle and
// aim line sit in a "Mirror" child (turned round with the figure; the root is what tilts).
std::vector<Prefab> GunTemplates();
// The enemies' gun: a picture and a muzzle under a "Mirror" child of the returned object.
GameObject* BuildEnemyGun(GameObject& parent);

}  // namespace sg::stairs_scene
