#include "platform/graphics/effect_simulation.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/graphics/particle_system.h"
#include "platform/graphics/trail_renderer.h"
#include "platform/time/time.h"

namespace sg {

namespace {

template <class T>
void Join(std::vector<Ref<T>>& list, T& effect) {
  if (std::none_of(list.begin(), list.end(), [&](const Ref<T>& r) { return r.get() == &effect; }))
    list.emplace_back(&effect);
}

template <class T>
void Leave(std::vector<Ref<T>>& list, T& effect) {
  std::erase_if(list, [&](const Ref<T>& r) { return r.get() == &effect || !r; });
}

// The effects to visit this frame: a copy, so that an effect joining or leaving during the visit
// (a simulation that ends its object) does not disturb it; destroyed ones are dropped.
template <class T>
std::vector<T*> Live(std::vector<Ref<T>>& list) {
  std::erase_if(list, [](const Ref<T>& r) { return !r; });
  std::vector<T*> out;
  out.reserve(list.size());
  for (const Ref<T>& r : list)
    out.push_back(r.get());
  return out;
}

}  // namespace

void EffectSimulation::Add(ParticleSystem& particles) {
  Join(particles_, particles);
}
void EffectSimulation::Remove(ParticleSystem& particles) {
  Leave(particles_, particles);
}
void EffectSimulation::Add(TrailRenderer& trail) {
  Join(trails_, trail);
}
void EffectSimulation::Remove(TrailRenderer& trail) {
  Leave(trails_, trail);
}

void EffectSimulation::AfterLateUpdate() {
  const float scaled = Time::deltaTime();
  const float unscaled = Time::unscaledDeltaTime();
  for (ParticleSystem* p : Live(particles_)) {
    if (!p->isDestroyed() && p->enabled() && p->gameObject().activeInHierarchy())
      p->Simulate(p->useUnscaledTime ? unscaled : scaled);
  }
  for (TrailRenderer* t : Live(trails_)) {
    if (!t->isDestroyed() && t->enabled() && t->gameObject().activeInHierarchy())
      t->Record(t->useUnscaledTime ? unscaled : scaled);
  }
}

}  // namespace sg
