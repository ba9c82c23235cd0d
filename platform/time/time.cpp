/*
 * Answers clock queries from the TimeState given to Bind, which must come first, since state()
 * checks for it. While inFixedStep is set, deltaTime, time and timeAsDouble give the fixed-step
 * values.
 */
#include "platform/time/time.h"

#include "platform/log/check.h"

namespace sg {

namespace {
TimeState* g_state = nullptr;
}

void Time::Bind(TimeState* state) {
  g_state = state;
}

TimeState& Time::state() {
  SG_CHECK(g_state != nullptr, "no engine is running");
  return *g_state;
}

float Time::deltaTime() {
  const TimeState& s = state();
  return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::unscaledDeltaTime() {
  return state().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
  return state().fixedDeltaTime;
}
float Time::timeScale() {
  return state().timeScale;
}
void Time::SetTimeScale(float scale) {
  // A negative scale becomes 0, so game time can stop but not run backwards.
  state().timeScale = scale < 0 ? 0 : scale;
}
float Time::time() {
  return float(state().inFixedStep ? state().fixedTime : state().time);
}
// Keeps precision in long sessions: from 131072 s on, floats are 1/64 s apart.
double Time::timeAsDouble() {
  return state().inFixedStep ? state().fixedTime : state().time;
}
float Time::unscaledTime() {
  return float(state().unscaledTime);
}
float Time::realtimeSinceStartup() {
  return float(state().realtime);
}
double Time::realtimeAsDouble() {
  return state().realtime;
}
uint64_t Time::frameCount() {
  return state().frameCount;
}

}  // namespace sg
