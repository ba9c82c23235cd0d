#pragma once

#include "platform/audio/synth/envelope.h"
#include "platform/audio/synth/sample_buffer.h"
#include "platform/audio/synth/waveform.h"

namespace sg::synth {

// One pitched event: an oscillator gliding exponentially from `frequency` to `frequencyEnd`.
struct Tone {
  double start = 0;     // seconds
  double length = 0.1;  // seconds
  float frequency = 440;
  float frequencyEnd = 0;  // 0 keeps `frequency`
  Waveform shape = Waveform::kSine;
  float duty = 0.25f;
  float amplitude = 0.5f;
  Envelope envelope;
  float vibratoHz = 0;
  float vibratoSemitones = 0;
};

// Adds `tone` to `buffer` (clipped at the buffer's end).
void AddTone(SampleBuffer& buffer, const Tone& tone);

}  // namespace sg::synth
