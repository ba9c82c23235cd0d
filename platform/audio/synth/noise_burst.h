#pragma once

#include <cstdint>

#include "platform/audio/synth/envelope.h"
#include "platform/audio/synth/sample_buffer.h"

namespace sg::synth {

// One unpitched event: seeded white noise through a filter whose cutoff glides exponentially.
struct NoiseBurst {
  enum class Filter { kNone, kLowpass, kBandpass, kHighpass };

  double start = 0;
  double length = 0.1;
  float amplitude = 0.5f;
  Envelope envelope;
  Filter filter = Filter::kNone;
  float cutoff = 1000;  // Hz at start
  float cutoffEnd = 0;  // 0 keeps `cutoff`
  float resonance = 0.7f;
  uint32_t seed = 1;
};

void AddNoiseBurst(SampleBuffer& buffer, const NoiseBurst& burst);

}  // namespace sg::synth
