#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

// Loops the background clip `bg` on `audioSource` from the start of its scene.
class SoundManager : public Component {
 public:
  Ref<AudioSource> audioSource;
  ClipPtr bg;
  void Start() override;
};

}  // namespace sg
