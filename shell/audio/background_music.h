#pragma once

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/time/routine.h"

namespace sg {

// The scene's looping music. The first one alive wins: a later copy destroys its object when it
// starts, so music on an object kept across scene loads is never doubled.
class BackgroundMusic : public Component {
 public:
  BackgroundMusic();

  static Ref<BackgroundMusic> instance;
  Ref<AudioSource> bgMusicAudiosource;
  float currentVolume = 1;  // the source's volume when the scene started: the fade's full level

  static constexpr float kFadeSeconds = 0.5f;

  void Start() override;

  // Starts the music unless it is already playing.
  void PlayMusic();
  // Fades in from silence to currentVolume (inOut true) or out to silence, over kFadeSeconds of
  // game time, one step at the end of every frame. A new fade replaces a running one.
  void FadeMusic(bool inOut);

 private:
  Routine Fade(bool inOut);
  RoutineHandle fade_;
};

}  // namespace sg
