#pragma once

#include <cstdint>

#include "platform/math/vec.h"

namespace sg {

// The app's one seedable random generator (PCG32). Same seed, same sequence, on every machine:
// ranges are mapped by our own arithmetic, not by the standard library's distributions.
class RandomGenerator {
 public:
  explicit RandomGenerator(uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }
  void Seed(uint64_t seed);
  uint32_t NextU32();
  // Uniform in [0, 1).
  double NextUnit();

 private:
  uint64_t state_ = 0;
  uint64_t inc_ = 0;
};

// Game-facing facade over the engine's generator.
class Random {
 public:
  // Integers: min inclusive, max exclusive; returns min when max <= min.
  static int Range(int min, int max);
  // Floats: both ends inclusive; reversed bounds are allowed and give a value between them.
  static float Range(float a, float b);
  static float value();  // in [0, 1]
  static Vec3 insideUnitSphere();
  static Vec2 insideUnitCircle();
  static Vec3 onUnitSphere();
  static void InitState(uint64_t seed);

  static void Bind(RandomGenerator* generator);
  static RandomGenerator& generator();
};

}  // namespace sg
