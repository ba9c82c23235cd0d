/*
 * Draws one clip on waking and plays it as a one-shot, adding an AudioSource if the object has
 * none; an empty list does nothing.
 */
#include "party/minigames/box_game/random_sound.h"

#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/random/random.h"

namespace sg {

void RandomSound::Awake() {
  if (clips.empty())
    return;
  auto* source = gameObject().GetComponent<AudioSource>();
  if (source == nullptr)
    source = gameObject().AddComponent<AudioSource>();
  const ClipPtr& clip = clips[size_t(Random::Range(0, int(clips.size())))];
  if (clip)
    source->PlayOneShot(clip);
}

}  // namespace sg
