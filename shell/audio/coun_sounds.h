#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

// The countdown voices of a match start: `ready` for the counting steps, `go` for the last.
class CounSounds : public Component {
 public:
  CounSounds();
  Ref<AudioSource> audioSource;
  ClipPtr ready;
  ClipPtr go;
  // Plays `go` when `id` is above 3, otherwise `ready`.
  void PlaySound(int id);
};

}  // namespace sg
