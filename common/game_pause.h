#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace sg {

// The pause of a running game: Escape (when no other panel is open) and a gamepad's Start open
// `PausePanel` and stop the game clock (time scale 0, so clocks, physics and bots all stand
// still); Escape or Start again resumes. A game says when it can be paused (`canPause`) and adds
// its own buttons; leaving the paused game for another scene puts the time scale back to 1.
class GamePause : public Component {
 public:
  GamePause();

  Ref<GameObject> PausePanel;

  void Awake() override;
  void Update() override;

  void Pause();
  void Resume();

  bool paused() const { return paused_; }
  // A game that has started and is not over.
  virtual bool canPause() const = 0;

 protected:
  // What the game shows or hides when the panel opens and closes.
  virtual void OnPaused() {}
  virtual void OnResumed() {}
  // Ends the pause for good before a scene change.
  void Leave();

 private:
  bool paused_ = false;
  float timeScale_ = 1;
};

}  // namespace sg
