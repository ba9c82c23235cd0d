#pragma once

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace sg {

// A music on/off switch made of two buttons, one per state. The choice lasts for the rest of the
// run (a static, never stored) and is applied again by every scene that has such a switch.
class SoundButtonManager : public Component {
 public:
  SoundButtonManager();

  static bool isSoundOpen;
  Ref<GameObject> soundOn;  // shown while the music plays; pressing it stops the music
  Ref<GameObject> soundOff;
  Ref<AudioSource> audiosource;

  void Start() override;
  void SoundOnBtnClick();
  void SoundOffBtnClick();

 private:
  void Apply();
};

}  // namespace sg
