#pragma once

namespace sg::synth {

// First-order low-pass: gentle (6 dB per octave) darkening of a signal.
class OnePoleLowpass {
 public:
  void SetCutoff(float hz, int sampleRate);
  float Process(float x) { return state_ += coefficient_ * (x - state_); }

 private:
  float coefficient_ = 1;
  float state_ = 0;
};

// Resonant two-pole filter (state-variable, trapezoidal form): one call gives low-pass,
// band-pass and high-pass at once and stays stable while the cutoff sweeps.
class StateVariableFilter {
 public:
  struct Outputs {
    float low, band, high;
  };

  // `resonance` is Q: 0.7 is flat, higher values ring at the cutoff.
  void Set(float hz, float resonance, int sampleRate);
  Outputs Process(float x) {
    const float v3 = x - ic2_;
    const float v1 = a1_ * ic1_ + a2_ * v3;
    const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    return {v2, v1, x - k_ * v1 - v2};
  }

 private:
  float g_ = 0, k_ = 1.4f, a1_ = 0, a2_ = 0, a3_ = 0;
  float ic1_ = 0, ic2_ = 0;
};

}  // namespace sg::synth
