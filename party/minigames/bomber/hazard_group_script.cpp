#include "party/minigames/bomber/hazard_group_script.h"

#include <algorithm>

#include "party/minigames/bomber/hazard_animation_script.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"

namespace sg {

namespace {
constexpr float kWarningVolume = 0.02f;
constexpr float kExplosionVolume = 0.17f;
}  // namespace

HazardGroupScript::HazardGroupScript() {
  Expose("PlayWarning", [this] { PlayWarning(); });
  Expose("PlayExplosion", [this] { PlayExplosion(); });
}

void HazardGroupScript::StartPlay() {
  for (const Ref<HazardAnimationScript>& marker : Hazard) {
    if (!marker)
      continue;
    marker->LifeTime = MyLifeTime;
    marker->StartHazard();
    // Once per marker: a group of n markers sounds n times together, quiet each.
    Invoke("PlayWarning", MyLifeTime - 1);
    Invoke("PlayExplosion", MyLifeTime);
  }
  // A fuse at or below zero still lets its markers go off (next frame) before the group goes.
  Destroy(&gameObject(), std::max(MyLifeTime, 0.0f) + 0.5f);
}

void HazardGroupScript::PlayWarning() {
  if (Source && WarningSound)
    Source->PlayOneShot(WarningSound, kWarningVolume);
}

void HazardGroupScript::PlayExplosion() {
  if (Source && ExplosionSound)
    Source->PlayOneShot(ExplosionSound, kExplosionVolume);
}

}  // namespace sg
