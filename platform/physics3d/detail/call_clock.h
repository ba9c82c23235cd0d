#pragma once

// The clock that times Bullet's calls for PhysicsStats. Internal to platform/physics3d.
//
// The world reads it twice around every call it times, a few dozen times a frame: the
// processor's time-stamp counter costs a third of a steady-clock read there. Its ticks are turned
// into seconds against the steady clock over the span measured.
#include <chrono>
#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

namespace sg::physics3d {

inline uint64_t CallClockTicks() {
#if defined(__x86_64__) || defined(__i386__)
  return __rdtsc();
#else
  return uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(
                      std::chrono::steady_clock::now().time_since_epoch())
                      .count());
#endif
}

// Seconds per tick, measured from `start` (ticks and steady time taken together) to now.
class CallClockSpan {
 public:
  void Start() {
    ticks_ = CallClockTicks();
    time_ = std::chrono::steady_clock::now();
  }
  double SecondsPerTick() const {
    const uint64_t ticks = CallClockTicks() - ticks_;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - time_).count();
    return ticks > 0 ? seconds / double(ticks) : 0;
  }

 private:
  uint64_t ticks_ = 0;
  std::chrono::steady_clock::time_point time_{};
};

}  // namespace sg::physics3d
