/*
 * Clamps the time at zero, then floors minutes and leftover seconds separately, so 125.9 s gives
 * "02 : 05".
 */
#include "party/framework/clock_text.h"

#include <cmath>
#include <cstdio>

namespace sg {

std::string ClockText::Format(float seconds) {
  const float t = std::max(0.0f, seconds);
  const int minutes = int(std::floor(t / 60));
  const int secs = int(std::floor(std::fmod(t, 60.0f)));
  char text[32];
  std::snprintf(text, sizeof text, "%02d : %02d", minutes, secs);
  return text;
}

}  // namespace sg
