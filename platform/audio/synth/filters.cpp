/*
 * Converts cutoffs in hertz into filter coefficients without touching the running state, so a
 * cutoff can change in mid-signal.
 */
#include "platform/audio/synth/filters.h"

#include <algorithm>
#include <cmath>

namespace sg::synth {

namespace {

constexpr float kPi = 3.14159265358979f;

float ClampCutoff(float hz, int sampleRate) {
  // The upper limit stays below half the sample rate, where the tangent in Set would blow up.
  return std::clamp(hz, 10.0f, 0.45f * static_cast<float>(sampleRate));
}

}  // namespace

void OnePoleLowpass::SetCutoff(float hz, int sampleRate) {
  coefficient_ = 1.0f - std::exp(-2.0f * kPi * ClampCutoff(hz, sampleRate) / sampleRate);
}

void StateVariableFilter::Set(float hz, float resonance, int sampleRate) {
  g_ = std::tan(kPi * ClampCutoff(hz, sampleRate) / sampleRate);
  k_ = 1.0f / std::max(resonance, 0.1f);
  a1_ = 1.0f / (1.0f + g_ * (g_ + k_));
  a2_ = g_ * a1_;
  a3_ = g_ * a2_;
}

}  // namespace sg::synth
