/*
 * At scene start, hands the clip to the source and plays it looped; without a source, nothing
 * happens.
 */
#include "shell/audio/sound_manager.h"

namespace sg {

void SoundManager::Start() {
  AudioSource* source = audioSource.get();
  if (source == nullptr)
    return;
  source->clip = bg;
  source->SetLoop(true);
  source->Play();
}

}  // namespace sg
