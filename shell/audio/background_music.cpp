/*
 * Keeps one looping music source and fades its volume with a coroutine. Start records the full
 * level that later fades use, then claims `instance` or destroys its own object.
 */
#include "shell/audio/background_music.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/time/time.h"

namespace sg {

Ref<BackgroundMusic> BackgroundMusic::instance;

BackgroundMusic::BackgroundMusic() {
  Expose("PlayMusic", [this] { PlayMusic(); });
  ExposeWithArg("FadeMusic", [this](std::string_view arg) { FadeMusic(arg == "true"); });
}

void BackgroundMusic::Start() {
  if (!bgMusicAudiosource)
    bgMusicAudiosource = gameObject().GetComponent<AudioSource>();
  if (AudioSource* source = bgMusicAudiosource.get()) {
    currentVolume = source->volume();
    source->SetLoop(true);
  }
  if (instance && instance.get() != this) {
    Destroy(&gameObject());
    return;
  }
  instance = this;
}

void BackgroundMusic::PlayMusic() {
  AudioSource* source = bgMusicAudiosource.get();
  if (source != nullptr && !source->isPlaying())
    source->Play();
}

void BackgroundMusic::FadeMusic(bool inOut) {
  // Two fades running together would both write the volume each frame, so the old one stops first.
  StopCoroutine(fade_);
  fade_ = StartCoroutine(Fade(inOut));
}

Routine BackgroundMusic::Fade(bool inOut) {
  // A fade starts from silence or the full level, not from the present volume, so replacing one
  // midway makes the volume jump.
  const float from = inOut ? 0 : currentVolume;
  const float to = inOut ? currentVolume : 0;
  for (float t = 0; t < 1;) {
    co_await WaitForEndOfFrame{};
    // At 0.25 s t is 0.5, so fading out from 0.8 has reached 0.4; the cap on t makes the last step
    // land exactly on the target.
    t += Time::deltaTime() / kFadeSeconds;
    if (AudioSource* source = bgMusicAudiosource.get())
      source->SetVolume(from + (to - from) * std::min(t, 1.0f));
  }
}

}  // namespace sg
