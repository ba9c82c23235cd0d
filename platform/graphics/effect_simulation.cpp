#include "platform/graphics/effect_simulation.h"

#include "platform/core/game_object.h"
#include "platform/graphics/particle_system.h"
#include "platform/graphics/trail_renderer.h"
#include "platform/time/time.h"

namespace sg {

void EffectSimulation::AfterLateUpdate() {
  const float scaled = Time::deltaTime();
  const float unscaled = Time::unscaledDeltaTime();
  for (ParticleSystem* p : GameObject::FindObjectsOfType<ParticleSystem>()) {
    if (p->enabled())
      p->Simulate(p->useUnscaledTime ? unscaled : scaled);
  }
  for (TrailRenderer* t : GameObject::FindObjectsOfType<TrailRenderer>()) {
    if (t->enabled())
      t->Record(t->useUnscaledTime ? unscaled : scaled);
  }
}

}  // namespace sg
