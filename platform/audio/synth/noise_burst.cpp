#include "platform/audio/synth/noise_burst.h"

#include <cmath>

#include "platform/audio/synth/filters.h"
#include "platform/audio/synth/noise.h"

namespace sg::synth {

namespace {

// The cutoff is recomputed this often while it glides; finer steps are inaudible.
constexpr int kCutoffUpdateFrames = 32;

}  // namespace

void AddNoiseBurst(SampleBuffer& buffer, const NoiseBurst& burst) {
  const int rate = buffer.SampleRate();
  const int first = buffer.FrameAt(burst.start);
  const int last = buffer.FrameAt(burst.start + burst.length);
  const int count = last - first;
  if (count <= 0) {
    return;
  }
  const float endCutoff = burst.cutoffEnd > 0 ? burst.cutoffEnd : burst.cutoff;
  const double glide = std::pow(static_cast<double>(endCutoff) / burst.cutoff, 1.0 / count);
  const bool gliding = endCutoff != burst.cutoff;
  EnvelopeCursor envelope(burst.envelope, count, rate);
  Noise noise(burst.seed);
  StateVariableFilter filter;
  double cutoff = burst.cutoff;
  float* out = buffer.Data() + first;
  for (int i = 0; i < count; ++i) {
    if (i == 0 || (gliding && i % kCutoffUpdateFrames == 0)) {
      filter.Set(static_cast<float>(cutoff), burst.resonance, rate);
    }
    const float white = noise.Signed();
    float value = white;
    if (burst.filter != NoiseBurst::Filter::kNone) {
      const auto outputs = filter.Process(white);
      value = burst.filter == NoiseBurst::Filter::kLowpass    ? outputs.low
              : burst.filter == NoiseBurst::Filter::kBandpass ? outputs.band
                                                              : outputs.high;
    }
    out[i] += burst.amplitude * envelope.Next() * value;
    cutoff *= glide;
  }
}

}  // namespace sg::synth
