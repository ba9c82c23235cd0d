/*
 * Puts one shared material on all mesh renderers under the explosion object and schedules its
 * removal; with a null material the pieces keep what they have, and the removal still happens.
 */
#include "games/human_race/death_explosion.h"

#include "platform/core/game_object.h"
#include "platform/graphics/mesh_renderer.h"

namespace sg {

void DeathExplosion::SetUp(const MaterialPtr& material) {
  if (material) {
    for (MeshRenderer* renderer : gameObject().GetComponentsInChildren<MeshRenderer>())
      renderer->SetSharedMaterial(material);
  }
  Destroy(&gameObject(), lifeTime);
}

}  // namespace sg
