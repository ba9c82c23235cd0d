/*
 * Stops and restarts the game clock, with `paused_` making repeated calls do nothing.
 */
#include "common/game_pause.h"

#include "platform/input/input.h"
#include "platform/time/time.h"
#include "platform/ui/modal_panel.h"

namespace sg {

GamePause::GamePause() {
  Expose("Pause", [this] { Pause(); });
  Expose("Resume", [this] { Resume(); });
}

void GamePause::Awake() {
  // An EscapeAction already on the object keeps its own action.
  if (gameObject().GetComponent<EscapeAction>())
    return;
  gameObject().AddComponent<EscapeAction>()->action = [this] {
    if (!canPause())
      return false;
    Pause();
    return true;
  };
}

void GamePause::Update() {
  if (!Input::GetKeyDown("GamepadStart"))
    return;
  if (paused_)
    Resume();
  else if (canPause())
    Pause();
}

void GamePause::Pause() {
  if (paused_ || !canPause())
    return;
  paused_ = true;
  // Saved before the clock stops, so a game running at 0.5 resumes at 0.5.
  timeScale_ = Time::timeScale();
  Time::SetTimeScale(0);
  OnPaused();
  if (PausePanel)
    PausePanel->SetActive(true);
}

void GamePause::Resume() {
  if (!paused_)
    return;
  paused_ = false;
  Time::SetTimeScale(timeScale_);
  OnResumed();
  if (PausePanel)
    PausePanel->SetActive(false);
}

void GamePause::Leave() {
  paused_ = false;
  // Uses 1 rather than the saved scale, and calls no OnResumed.
  Time::SetTimeScale(1);
}

}  // namespace sg
