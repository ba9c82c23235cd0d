/*
 * Returns game time to normal speed on a direct call or by the names registered in the
 * constructor.
 */
#include "shell/timer_manager.h"

#include "platform/time/time.h"

namespace sg {

// Not set until Start has run; a later Start replaces it.
Ref<TimerManager> TimerManager::Instance;

TimerManager::TimerManager() {
  Expose("TimeBack", [this] { TimeBack(); });
  Expose("SlowMotion", [this] { SlowMotion(); });
}

void TimerManager::Start() {
  Instance = this;
}

void TimerManager::TimeBack() {
  Time::SetTimeScale(1);
}

}  // namespace sg
