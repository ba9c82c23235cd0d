#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/time/routine.h"

namespace sg::stairs {

class FadeToBlack;

// The run's events: its start, score and coins, and its end, by death or by a completed level.
class GameEventsCollection : public Component {
 public:
  static Ref<GameEventsCollection> instance;
  Ref<FadeToBlack> screenFadeToBlackAnimation;
  bool GameStarted = false;
  bool finished = false;

  void Awake() override { instance = this; }
  void StartGame();
  void IncreaseScore(int val);
  void GetCoin(int val);
  // Only the first call of a run acts. A death shows the game-over screen after 1 s; a
  // completed level fades out and reloads the scene at the next level.
  void GameFinished(bool isDeath);

 private:
  Routine NewLevel();
  void WriteResult(bool isDeath) const;
};

}  // namespace sg::stairs
