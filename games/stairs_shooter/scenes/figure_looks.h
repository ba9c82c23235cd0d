#pragma once

#include <vector>

#include "platform/core/prefab.h"

namespace sg::stairs_scene {

// The looks of the figures: the climber's, the normal enemies' and the bosses'. Every look is
// the shared figure under a "Graphics" object with its CharacterGraphics; enemy looks carry the
// head and body that bullets tell apart.
Prefab ClimberLook();
std::vector<Prefab> EnemyLooks();
std::vector<Prefab> BossLooks();
// The enemy template: a figure with its gun, its entrance and its shot.
Prefab EnemyTemplate();
// The climber, inactive until the loop sets the scene up.
GameObject* BuildClimber();

}  // namespace sg::stairs_scene
