#pragma once

#include <array>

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

// An envelope laid out over an event of a known length as up to three straight ramps (attack,
// hold, release), times the exponential decay. Renderers walk one ramp at a time, so their inner
// loops carry no branches for the envelope.
struct EnvelopePlan {
  // Level at frame i is anchorLevel + slope * (i - anchor): anchored where the level must be
  // exact (zero at the very start of an attack and on the very last frame of a release).
  struct Ramp {
    int begin = 0, end = 0;  // frames
    int anchor = 0;
    float anchorLevel = 0;
    float slope = 0;  // per frame
  };

  EnvelopePlan(const Envelope& envelope, int frames, int sampleRate);

  std::array<Ramp, 3> ramps;
  float decayStep = 1;  // multiplies the level every frame
};

// Slow modulations (vibrato, tremolo) are evaluated once per this many frames, not per sample.
inline constexpr int kControlFrames = 16;

}  // namespace sg::synth
