/*
 * Subtracts frame time from targetTime while the match runs, shows the rest, and calls the
 * manager's timeout once nothing is left.
 */
#include "games/crowd/game_timer.h"

#include <cstdio>

#include "games/crowd/crowd_manager.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"

namespace sg {

std::string GameTimer::Format(float seconds) {
  const int whole = seconds > 0 ? int(seconds) : 0;
  char buffer[16];
  // Fractions are dropped, so 59.9 shows 00:59; minutes wrap at 100 to keep two digits.
  std::snprintf(buffer, sizeof buffer, "%02d:%02d", (whole / 60) % 100, whole % 60);
  return buffer;
}

void GameTimer::Update() {
  if (!CrowdManager::matchStarted)
    return;
  targetTime -= Time::deltaTime();
  if (targetTime <= 0) {
    if (timeText)
      timeText->text = kTimeUp;
    if (CrowdManager::instance)
      CrowdManager::instance->StopGameByTimeOut();
    return;
  }
  if (timeText)
    timeText->text = Format(targetTime);
}

}  // namespace sg
