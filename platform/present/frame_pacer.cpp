/*
 * Paces a loop by sleeping to a schedule that advances in whole periods, so small oversleeps do
 * not add up.
 */
#include "platform/present/frame_pacer.h"

#include <thread>

namespace sg {

void FramePacer::Wait(int framesPerSecond) {
  const Clock::time_point now = Clock::now();
  if (framesPerSecond <= 0) {
    started_ = false;
    return;
  }
  const auto period = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(1.0 / framesPerSecond));
  // At 50 frames a second, a call up to 20 ms late skips its sleep but keeps the schedule.
  if (!started_ || now > next_ + period) {
    started_ = true;
    next_ = now + period;
    return;
  }
  std::this_thread::sleep_until(next_);
  next_ += period;
}

}  // namespace sg
