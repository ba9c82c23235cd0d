#pragma once

#include "platform/audio/synth/sample_buffer.h"
#include "platform/audio/synth/waveform.h"

namespace sg::synth {

// The amplitude shape shared by tones and noise bursts: a linear attack, an optional
// exponential decay, and a linear release that reaches zero exactly at the end of the event.
struct Envelope {
  float attack = 0.002f;   // seconds
  float decay = 0;         // time constant in seconds; 0 holds the level
  float release = 0.01f;   // seconds before the end
  float tremoloHz = 0;     // amplitude wobble
  float tremoloDepth = 0;  // 0..1
};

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

// Walks an envelope sample by sample over an event of `frames` frames.
class EnvelopeCursor {
 public:
  EnvelopeCursor(const Envelope& envelope, int frames, int sampleRate);
  // The level of the current frame; then moves to the next one.
  float Next() {
    float level = decay_;
    if (frame_ < attackFrames_) {
      level *= static_cast<float>(frame_) * attackScale_;
    }
    const int untilEnd = frames_ - frame_;
    if (untilEnd <= releaseFrames_) {
      level *= static_cast<float>(untilEnd - 1) * releaseScale_;
    }
    if (tremoloDepth_ > 0) {
      level *= 1.0f - tremoloDepth_ * (0.5f + 0.5f * SineCycles(tremoloPhase_));
      tremoloPhase_ = Wrap(tremoloPhase_ + tremoloStep_);
    }
    decay_ *= decayStep_;
    ++frame_;
    return level;
  }

 private:
  int frame_ = 0;
  int frames_;
  int attackFrames_;
  int releaseFrames_;
  float attackScale_;
  float releaseScale_;
  float decayStep_;
  float decay_ = 1;
  double tremoloPhase_ = 0;
  double tremoloStep_;
  float tremoloDepth_;
};

}  // namespace sg::synth
