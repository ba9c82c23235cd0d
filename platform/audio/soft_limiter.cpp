/*
 * Holds a stream's level down in two stages: a gain that follows recent peaks, then a curve that
 * rounds off what remains. The envelope carries over between Process calls, so buffers must arrive
 * in playing order.
 */
#include "platform/audio/soft_limiter.h"

#include <cmath>

namespace sg {

SoftLimiter::SoftLimiter(int sampleRate)
    : releaseFactor_(std::exp(-1.0f / (kReleaseSeconds * (sampleRate > 0 ? sampleRate : 1)))) {}

float SoftLimiter::Knee(float x) {
  const float magnitude = std::fabs(x);
  if (magnitude <= kKneeStart) {
    return x;
  }
  constexpr float kRoom = 1.0f - kKneeStart;
  // tanh keeps slope 1 where the knee starts, so the curve has no corner.
  const float shaped = kKneeStart + kRoom * std::tanh((magnitude - kKneeStart) / kRoom);
  return std::copysign(shaped, x);
}

void SoftLimiter::Process(float* samples, int frames) {
  for (int i = 0; i < frames; ++i) {
    float x = samples[i];
    if (!std::isfinite(x)) {
      x = 0;
    }
    const float magnitude = std::fabs(x);
    // Rises at once with a peak but decays gradually, so the gain recovers without pumping on
    // every cycle.
    envelope_ = std::fmax(magnitude, envelope_ * releaseFactor_);
    const float gain = envelope_ > kCeiling ? kCeiling / envelope_ : 1.0f;
    samples[i] = Knee(x * gain);
  }
}

}  // namespace sg
