#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace sg {

// The pause of a running level, on the level's canvas. Escape (when no other panel is open) and
// a gamepad's Start open `PausePanel` and stop the game clock (time scale 0); Escape again
// resumes. The panel offers resume, the same level again and the game's menu. Once the game-over
// panel shows there is nothing to pause and Escape is the back key again.
class LevelPause : public Component {
 public:
  LevelPause();

  Ref<GameObject> PausePanel;

  void Awake() override;
  void Update() override;

  void Pause();
  void Resume();
  void RestartLevel();
  void ToMenu();

  bool paused() const { return paused_; }
  bool canPause() const;

 private:
  void Leave();
  bool paused_ = false;
  float timeScale_ = 1;
};

}  // namespace sg
