#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class AudioSource;
class HazardAnimationScript;

// One bomb group: its markers share a fuse. `StartPlay` lights them all, schedules each marker's
// warning (1 s before the fuse) and bang (at the fuse), and removes the group half a second after
// its fuse.
class HazardGroupScript : public Component {
 public:
  HazardGroupScript();

  std::vector<Ref<HazardAnimationScript>> Hazard;
  float MyLifeTime = 0;          // the fuse
  float HazardGroupLife = 3.6f;  // kept for the data; the group's removal follows its fuse
  Ref<AudioSource> Source;
  ClipPtr WarningSound;
  ClipPtr ExplosionSound;

  void StartPlay();

 private:
  void PlayWarning();
  void PlayExplosion();
};

}  // namespace sg
