/*
 * Colours the dust once at start from the staircase's base colour, at 0.7 alpha; later changes are
 * not followed.
 */
#include "games/stairs_shooter/particle_stair_color.h"

#include "games/stairs_shooter/stairs_manager.h"
#include "platform/graphics/particle_system.h"

namespace sg::stairs {

void ParticleStairColor::Start() {
  if (particle && StairsManager::instance)
    particle->startColor = StairsManager::instance->baseColor.WithAlpha(0.7f);
}

}  // namespace sg::stairs
