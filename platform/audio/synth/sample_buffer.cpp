/*
 * Holds mono samples and applies the finishing steps to them in place. Times in seconds are
 * rounded to frames and clamped to the buffer. Both loop-closing steps read the frames beyond the
 * loop and then discard them, so that overhang must be rendered beforehand.
 */
#include "platform/audio/synth/sample_buffer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/synth/filters.h"

namespace sg::synth {

SampleBuffer::SampleBuffer(double seconds, int sampleRate)
    : samples_(static_cast<size_t>(FramesFor(seconds, sampleRate)), 0.0f),
      sampleRate_(sampleRate) {}

int SampleBuffer::FramesFor(double seconds, int sampleRate) {
  return static_cast<int>(std::max(0.0, std::round(seconds * sampleRate)));
}

int SampleBuffer::FrameAt(double seconds) const {
  const double frame = std::round(seconds * sampleRate_);
  // The result can equal the frame count, which is valid as an end position but not as an index.
  return static_cast<int>(std::clamp(frame, 0.0, static_cast<double>(samples_.size())));
}

float SampleBuffer::Peak() const {
  float peak = 0;
  for (const float s : samples_) {
    peak = std::max(peak, std::fabs(s));
  }
  return peak;
}

void SampleBuffer::Scale(float gain) {
  for (float& s : samples_) {
    s *= gain;
  }
}

void SampleBuffer::Normalize(float peak) {
  const float current = Peak();
  if (current > 0) {
    Scale(peak / current);
  }
}

void SampleBuffer::FadeIn(double seconds) {
  const int n = std::min(FrameAt(seconds), Frames());
  for (int i = 0; i < n; ++i) {
    samples_[i] *= static_cast<float>(i) / n;
  }
}

void SampleBuffer::FadeOut(double seconds) {
  const int n = std::min(FrameAt(seconds), Frames());
  const int total = Frames();
  for (int i = 0; i < n; ++i) {
    samples_[total - 1 - i] *= static_cast<float>(i) / n;
  }
}

void SampleBuffer::Lowpass(float hz, float resonance) {
  StateVariableFilter filter;
  filter.Set(hz, resonance, sampleRate_);
  for (float& s : samples_) {
    s = filter.Process(s).low;
  }
}

void SampleBuffer::CrossfadeIntoLoop(int loopFrames, int fadeFrames, Crossfade shape) {
  loopFrames = std::clamp(loopFrames, 0, Frames());
  // The fade cannot exceed the loop or the overhang: 100 frames with a loop of 80 cut a fade of 30
  // to 20.
  fadeFrames = std::clamp(fadeFrames, 0, std::min(loopFrames, Frames() - loopFrames));
  for (int i = 0; i < fadeFrames; ++i) {
    const float t = (static_cast<float>(i) + 0.5f) / fadeFrames;
    const bool linear = shape == Crossfade::kLinear;
    const float in = linear ? t : std::sin(t * 1.5707963f);
    // The squares of sine and cosine add up to 1, which keeps the power of two unrelated signals
    // steady through the blend.
    const float out = linear ? 1.0f - t : std::cos(t * 1.5707963f);
    samples_[i] = samples_[i] * in + samples_[loopFrames + i] * out;
  }
  samples_.resize(loopFrames);
}

void SampleBuffer::WrapTailIntoLoop(int loopFrames) {
  // The minimum of 1 protects the modulo below from a zero divisor; an empty buffer ends up as one
  // silent frame.
  loopFrames = std::clamp(loopFrames, 1, std::max(1, Frames()));
  for (int i = loopFrames; i < Frames(); ++i) {
    // An overhang longer than the loop folds more than once: with a loop of 100, frame 250 lands
    // on 50.
    samples_[i % loopFrames] += samples_[i];
  }
  samples_.resize(loopFrames);
}

}  // namespace sg::synth
