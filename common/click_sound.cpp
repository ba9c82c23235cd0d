/*
 * Plays the shared button click at this component's volume on each pointer click.
 */
#include "common/click_sound.h"

#include "platform/audio/audio_system.h"
#include "platform/audio/clips/clip_names.h"

namespace sg {

void ClickSound::OnPointerClick(const PointerEventData&) {
  Sfx::Play(clip_names::kButtonClick, volume);
}

}  // namespace sg
