#pragma once

#include <cstdint>

namespace sg::synth {

enum class Waveform { kSine, kTriangle, kSquare, kPulse, kSaw };

// Fractional part of a non-negative phase, without a libm call (a clip library makes
// millions of samples at start-up and floor() would dominate that time).
inline double Wrap(double phase) {
  return phase - static_cast<double>(static_cast<int64_t>(phase));
}

namespace detail {
inline constexpr int kSineTableSize = 4096;
const float* SineTable();  // kSineTableSize + 1 entries, the last repeating the first
}  // namespace detail

// Sine of a non-negative phase given in cycles (only its fraction counts), from a table.
inline float SineCycles(double phase) {
  static const float* const table = detail::SineTable();
  const double position = Wrap(phase) * detail::kSineTableSize;
  const int index = static_cast<int>(position);
  const float frac = static_cast<float>(position - index);
  return table[index] + (table[index + 1] - table[index]) * frac;
}

// Residual that turns a naive step at phase 0 into a band-limited one (PolyBLEP).
inline float PolyBlep(double t, double dt) {
  if (t < dt) {
    const double x = t / dt;
    return static_cast<float>(x + x - x * x - 1.0);
  }
  if (t > 1.0 - dt) {
    const double x = (t - 1.0) / dt;
    return static_cast<float>(x * x + x + x + 1.0);
  }
  return 0;
}

// One sample of `shape` at `phase` (cycles, 0..1) for an oscillator advancing `increment` cycles
// per sample. Square, pulse and saw are band-limited at their edges so high notes do not alias
// into noise; every shape is centred on zero (a pulse is shifted by its duty), so layered
// tones never pile up an offset. `duty` is the pulse's high fraction.
template <Waveform kShape>
inline float WaveformSample(double phase, double increment, float duty) {
  if constexpr (kShape == Waveform::kSine) {
    return SineCycles(phase);
  } else if constexpr (kShape == Waveform::kTriangle) {
    const float p = static_cast<float>(phase);
    return p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p;
  } else if constexpr (kShape == Waveform::kSaw) {
    return static_cast<float>(2.0 * phase - 1.0) - PolyBlep(phase, increment);
  } else {
    const float high = kShape == Waveform::kSquare ? 0.5f : duty;
    float value = phase < high ? 1.0f : -1.0f;
    value += PolyBlep(phase, increment);
    value -= PolyBlep(Wrap(phase - high + 1.0), increment);
    return value - (2.0f * high - 1.0f);
  }
}

// 2^x for the small pitch bends of a vibrato (|x| well below one octave).
inline double SmallExp2(double x) {
  return 1.0 + x * (0.6931472 + x * (0.2402265 + x * 0.0555041));
}

}  // namespace sg::synth
