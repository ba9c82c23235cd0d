#pragma once

#include <cstdint>

namespace sg {

// The engine clocks, owned by the engine and advanced once per frame.
struct TimeState {
  double time = 0;          // game time: sum of scaled frame times
  double unscaledTime = 0;  // sum of unscaled frame times
  double realtime = 0;      // real (or virtual real) seconds since launch
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1;
  uint64_t frameCount = 0;
  bool inFixedStep = false;
  double fixedTime = 0;
};

// Read access to the clocks for game code. Inside FixedUpdate and contact callbacks deltaTime()
// is the fixed step. In headless runs the clock is virtual: frames are exactly 1/60 s apart.
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static float time();
  static double timeAsDouble();
  static float unscaledTime();
  static float realtimeSinceStartup();
  static double realtimeAsDouble();
  static uint64_t frameCount();

  static void Bind(TimeState* state);
  static TimeState& state();
};

}  // namespace sg
