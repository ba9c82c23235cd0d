#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {
class AudioSource;
}

namespace sg::stairs {

// The game's sounds. One-off clips play on a source of their own, named after the clip, that
// goes away once it has stopped.
class SoundsManager : public Component {
 public:
  static Ref<SoundsManager> instance;
  static bool audioEnabled;
  std::vector<ClipPtr> gameSounds;  // [0] button click, [1] game over
  Ref<AudioSource> HeadshotSound;
  Ref<AudioSource> CoinSound;
  Ref<AudioSource> ShotSound;

  void Awake() override { instance = this; }
  void Update() override;

  void Play(const ClipPtr& clip);
  void PlayMenuButtonSound();
  void PlayGameOverSound();
  void PlayHeadshotSound();
  void PlayCoinSound();

 private:
  std::vector<Ref<AudioSource>> playing_;
};

}  // namespace sg::stairs
