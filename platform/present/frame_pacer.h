#pragma once

#include <chrono>

namespace sg {

// Holds a loop to a frame rate by sleeping until each frame's slot. A frame that overran its
// slot starts a new schedule rather than rushing to catch up, so a stall is not followed by a
// burst of short frames.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // Sleeps until one period of `framesPerSecond` after the previous call; 0 or less: no limit.
  void Wait(int framesPerSecond);

 private:
  Clock::time_point next_{};
  bool started_ = false;
};

}  // namespace sg
