#pragma once

namespace sg {

// Keeps a mix inside -1..1 without audible breakup when many voices pile up.
//
// A peak follower with instant attack and a slow release lowers the gain whenever the mix would
// rise above kCeiling, so a loud passage turns quieter instead of square; a soft knee from
// kKneeStart rounds off whatever an attack still lets through. Output never reaches beyond
// -1..1, and a mix that stays below kKneeStart passes through unchanged.
class SoftLimiter {
 public:
  static constexpr float kCeiling = 0.95f;
  static constexpr float kKneeStart = 0.8f;
  static constexpr float kReleaseSeconds = 0.25f;

  explicit SoftLimiter(int sampleRate);

  void Process(float* samples, int frames);
  void Reset() { envelope_ = 0; }

  // The stateless knee on its own: identity up to kKneeStart, approaching 1 smoothly above it.
  static float Knee(float x);

 private:
  float releaseFactor_;
  float envelope_ = 0;
};

}  // namespace sg
