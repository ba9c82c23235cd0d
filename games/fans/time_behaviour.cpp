/*
 * Counts a match down from 120 and, at zero, activates the time-up objects and freezes game time.
 * Update polls the static isTime flag to start the Tick coroutine and redraws the clock text until
 * the game is over. Winner reads timer together with FSGlobal::gamestart to recognise this end.
 */
#include "games/fans/time_behaviour.h"

#include <cstdio>
#include <string>

#include "games/fans/fs_global.h"
#include "games/fans/winner.h"
#include "platform/core/game_object.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"

namespace sg {

int TimeBehaviour::timer = TimeBehaviour::kMatchSeconds;
bool TimeBehaviour::isTime = false;

void TimeBehaviour::Start() {
  timer = kMatchSeconds;
}

std::string TimeBehaviour::Format(int seconds) {
  char text[32];
  // 75 seconds come out as "01 : 15".
  std::snprintf(text, sizeof text, "%02d : %02d", seconds / 60, seconds % 60);
  return text;
}

void TimeBehaviour::Update() {
  if (Winner::isgameover)
    return;
  if (isTime) {
    // Cleared before the coroutine starts, so one request gives one Tick; two running together
    // would take off two seconds per second.
    isTime = false;
    StartCoroutine(Tick());
  }
  if (TimeText)
    TimeText->text = Format(timer);
}

Routine TimeBehaviour::Tick() {
  for (;;) {
    co_await WaitForSeconds{1};
    if (timer > 0) {
      --timer;
      continue;
    }
    // The player was eaten meanwhile: that end stands, the time-up screen stays hidden.
    if (Winner::isgameover)
      co_return;
    if (WinImage)
      WinImage->SetActive(true);
    if (TheWinner)
      TheWinner->SetActive(true);
    Time::SetTimeScale(0);
    // Winner accepts a zero timer as time-up only once gamestart is false.
    FSGlobal::gamestart = false;
    co_return;
  }
}

}  // namespace sg
