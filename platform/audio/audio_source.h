#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/voice_id.h"
#include "platform/core/component.h"

namespace sg {

// A sound emitter on an object. `Play` (re)starts `clip` as the source's own voice, which
// `isPlaying`, `Stop` and live volume and pitch changes refer to; disabling or destroying the
// source stops that voice. `PlayOneShot` adds independent voices that play out to their end even
// when the source goes away: they are short, and a button's click must outlive the scene load the
// button starts. Sound ignores the time scale.
class AudioSource : public Component {
 public:
  ClipPtr clip;
  bool loop = false;
  bool playOnAwake = false;

  float volume() const { return volume_; }
  void SetVolume(float volume);
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);
  void SetLoop(bool loop);

  void Play();
  void Stop();
  void PlayOneShot(const ClipPtr& clip, float volumeScale = 1);
  bool isPlaying() const;
  double time() const;  // position of the source's own voice, seconds

  void OnEnable() override;
  void OnDisable() override;

 private:
  VoiceId voice_;
  float volume_ = 1;
  float pitch_ = 1;
};

}  // namespace sg
