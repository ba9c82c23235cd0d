#include "games/crowd/particle_controller.h"

#include "platform/graphics/particle_system.h"

namespace sg {

void ParticleController::PlayParticle(Color colour) {
  for (const Ref<ParticleSystem>& system : {main, ember, smoke}) {
    if (system)
      system->startColor = colour;
  }
  // The main system's children (ember and smoke) play with it.
  for (const Ref<ParticleSystem>& system : {main, ember, smoke}) {
    if (system)
      system->Play();
  }
}

}  // namespace sg
