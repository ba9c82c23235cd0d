#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"

namespace sg::synth {

// A mono buffer a clip is synthesized into, with the finishing steps every clip needs.
class SampleBuffer {
 public:
  explicit SampleBuffer(double seconds, int sampleRate = kClipSampleRate);
  // How many frames a buffer of `seconds` holds.
  static int FramesFor(double seconds, int sampleRate = kClipSampleRate);

  int Frames() const { return static_cast<int>(samples_.size()); }
  int SampleRate() const { return sampleRate_; }
  float* Data() { return samples_.data(); }
  float& operator[](int frame) { return samples_[frame]; }
  float operator[](int frame) const { return samples_[frame]; }
  // The frame at `seconds`, clamped to the buffer.
  int FrameAt(double seconds) const;

  float Peak() const;
  void Scale(float gain);
  // Scales so that the largest magnitude is `peak`; a silent buffer stays silent.
  void Normalize(float peak);
  // Linear fades that reach exact zero at the buffer's start or end, so a one-shot never clicks.
  void FadeIn(double seconds);
  void FadeOut(double seconds);
  // Resonant low-pass over the whole buffer, for tones that start out too buzzy.
  void Lowpass(float hz, float resonance = 0.7f);

  // Makes the first `loopFrames` frames repeat seamlessly and drops the rest. The frames after
  // the loop continue the sound, so blending them over the loop's start makes the last frame
  // run into the first. Needs at least `fadeFrames` frames beyond the loop. `Linear` suits
  // content that repeats exactly with the loop (the blend then keeps its level); `EqualPower`
  // suits noise, whose two blended halves are unrelated.
  enum class Crossfade { kLinear, kEqualPower };
  void CrossfadeIntoLoop(int loopFrames, int fadeFrames, Crossfade shape);
  // For sequenced music: notes ringing past the loop's end are added onto its start, exactly as
  // if the loop had been rendered on a circle, then the rest is dropped.
  void WrapTailIntoLoop(int loopFrames);

  std::vector<float> Release() && { return std::move(samples_); }

 private:
  std::vector<float> samples_;
  int sampleRate_;
};

}  // namespace sg::synth
