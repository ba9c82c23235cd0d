/*
 * Generates PCG32 numbers and maps them to ranges, circles and spheres. Random's static methods
 * share the generator given to Bind, so Bind must come first and InitState restarts the sequence
 * for all callers. An extra or reordered draw shifts every later result.
 */
#include "platform/random/random.h"

#include <cmath>

#include "platform/log/check.h"

namespace sg {

void RandomGenerator::Seed(uint64_t seed) {
  state_ = 0;
  // The increment must be odd for the state to run through its full period.
  inc_ = (seed << 1u) | 1u;
  NextU32();
  state_ += seed ^ 0x9E3779B97F4A7C15ULL;
  NextU32();
}

uint32_t RandomGenerator::NextU32() {
  const uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  const uint32_t xorshifted = uint32_t(((old >> 18u) ^ old) >> 27u);
  const uint32_t rot = uint32_t(old >> 59u);
  // The mask turns a shift by 32, undefined when rot is 0, into a shift by 0.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

double RandomGenerator::NextUnit() {
  return NextU32() * (1.0 / 4294967296.0);
}

namespace {
RandomGenerator* g_generator = nullptr;
}

void Random::Bind(RandomGenerator* generator) {
  g_generator = generator;
}

RandomGenerator& Random::generator() {
  SG_CHECK(g_generator != nullptr, "no engine is running");
  return *g_generator;
}

int Random::Range(int min, int max) {
  // An empty range returns without using up a draw.
  if (max <= min)
    return min;
  const uint64_t span = uint64_t(int64_t(max) - int64_t(min));
  // Scales the draw by the span and keeps the high half: span 10 and draw 2^31 give 5.
  return int(int64_t(min) + int64_t((uint64_t(generator().NextU32()) * span) >> 32));
}

float Random::Range(float a, float b) {
  const double u = generator().NextU32() * (1.0 / 4294967295.0);  // [0, 1] inclusive
  return float(double(a) + (double(b) - double(a)) * u);
}

float Random::value() {
  return Range(0.0f, 1.0f);
}

Vec3 Random::insideUnitSphere() {
  for (;;) {
    const Vec3 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (v.SqrLength() <= 1.0f)
      return v;
  }
}

Vec2 Random::insideUnitCircle() {
  for (;;) {
    const Vec2 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (v.SqrLength() <= 1.0f)
      return v;
  }
}

Vec3 Random::onUnitSphere() {
  for (;;) {
    const Vec3 v = insideUnitSphere();
    // Near-zero vectors are redrawn, as they have no dependable direction.
    if (v.SqrLength() > 1e-6f)
      return v.Normalized();
  }
}

void Random::InitState(uint64_t seed) {
  generator().Seed(seed);
}

}  // namespace sg
