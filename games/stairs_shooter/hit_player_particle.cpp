/*
 * Sets up two short effects as they appear: the blood burst's colour and the muzzle flash's
 * direction.
 */
#include "games/stairs_shooter/hit_player_particle.h"

#include "games/stairs_shooter/bullets_manager.h"
#include "platform/core/game_object.h"
#include "platform/graphics/particle_system.h"

namespace sg::stairs {

void HitPlayerParticle::Awake() {
  if (!particles || !BulletsManager::instance)
    return;
  // Copied once, so the colour must be chosen before the burst is created.
  particles->startColor = BulletsManager::instance->currentBloodColor;
}

void GunShotParticle::Start() {
  if (transform().position().x <= 0)
    return;
  Vec3 scale = transform().localScale();
  scale.x = -scale.x;
  transform().SetLocalScale(scale);
}

}  // namespace sg::stairs
