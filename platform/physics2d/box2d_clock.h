#pragma once

#include <chrono>

namespace sg {

// Time spent inside Box2D, for benchmarks and profiling: the step, and what the engine asks of
// Box2D around it (the contact update after each step, the moves and placements of bodies, ray
// and box queries). The code around those calls (callbacks, filters, our own shape tests) is not
// counted.
struct Physics2DStats {
  double box2dSeconds = 0;
  double stepSeconds = 0;  // the part of box2dSeconds spent in b2World::Step
  uint64_t steps = 0;
};

// Adds the time from its construction to its end to Box2D's share, while a world measures
// (Physics2DWorld::SetMeasuring); otherwise costs a test of one pointer.
class Box2DClock {
 public:
  Box2DClock() : stats_(measuring), start_(stats_ != nullptr ? Now() : Time{}) {}
  ~Box2DClock() {
    if (stats_ != nullptr)
      stats_->box2dSeconds += Seconds();
  }
  Box2DClock(const Box2DClock&) = delete;
  Box2DClock& operator=(const Box2DClock&) = delete;

  // Seconds since construction; 0 while nothing measures.
  double Seconds() const {
    return stats_ != nullptr ? std::chrono::duration<double>(Now() - start_).count() : 0;
  }

  // The stats of the measuring world, or null.
  static inline Physics2DStats* measuring = nullptr;

 private:
  using Time = std::chrono::steady_clock::time_point;
  static Time Now() { return std::chrono::steady_clock::now(); }

  Physics2DStats* stats_;
  Time start_;
};

}  // namespace sg
