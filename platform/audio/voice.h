#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/voice_id.h"

namespace sg {

// One clip being played: its playhead and the settings a game may change while it plays.
//
// The playhead moves by pitch x clip rate source frames per second of output, read with linear
// interpolation. A one-shot ends when the playhead passes the clip's last frame; a loop wraps
// and ends only when stopped. Volume changes and stops glide over kGainRampFrames output frames
// when rendered, so they never click; `Advance`, which renders nothing, applies them at once.
//
// The voice does not own its clip: whoever starts it keeps the clip alive until it has ended.
class Voice {
 public:
  static constexpr int kGainRampFrames = 256;

  void Start(const AudioClip* clip, const VoiceParams& params);
  // Ends the playback. Rendering fades the sound out over the gain ramp; the voice no longer
  // counts as playing from this call on.
  void Stop();

  // Started and neither stopped nor run past its end.
  bool Playing() const { return clip_ != nullptr && !stopping_; }
  // Still producing sound (includes the fade after `Stop`).
  bool Sounding() const { return clip_ != nullptr; }
  // Seconds into the clip (clip time, so it moves twice as fast at pitch 2); 0 when not playing.
  double Position() const;
  // The clip being read, null once the voice has fallen silent.
  const AudioClip* Clip() const { return clip_; }
  bool Looping() const { return loop_; }
  float Volume() const { return targetGain_; }
  float Pitch() const { return pitch_; }

  void SetVolume(float volume);
  void SetPitch(float pitch);
  void SetLoop(bool loop) { loop_ = loop; }

  // Moves the playhead as if `seconds` of output had been played, without producing sound.
  void Advance(double seconds);
  // Adds this voice's next `frames` output frames to `out` (mono) at `outputRate`.
  void MixInto(float* out, int frames, int outputRate);

 private:
  void End();

  const AudioClip* clip_ = nullptr;
  // Folds the time a loop played before its clip was made into the playhead (makes the clip).
  void Settle();

  double playhead_ = 0;  // in source frames
  // Seconds of clip time a loop has played while its clip was not made yet. A loop plays on
  // whatever its length, so a silent device never needs to make a loop nobody hears; the
  // playhead is placed once the clip is made (a position read, the loop switched off, mixing).
  double unmadeSeconds_ = 0;
  float pitch_ = 1;
  float gain_ = 0;
  float targetGain_ = 0;
  bool loop_ = false;
  bool stopping_ = false;
};

}  // namespace sg
