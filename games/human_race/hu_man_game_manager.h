#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"

namespace sg {

class CameraController;
class CharacterMovement;
class UI_MenuProgressBar;

// The level's race manager: starts the runners 4 s after the level starts, and runs the end of
// the race (the winner's celebration, the player's defeat, what a win saves).
class HuManGameManager : public Component {
 public:
  static constexpr float kStartDelay = 4;
  static constexpr float kCelebrationSeconds = 4;
  static Ref<HuManGameManager> instance;

  Prefab wonEffect;
  Prefab AIPlayer;  // a figure placed on both sides of the winner
  std::vector<Ref<CharacterMovement>> listOfPlayers;
  Ref<CameraController> cameraController;
  Ref<UI_MenuProgressBar> ui_MenuProgressBar;

  void Awake() override;
  void Start() override;

  void PlayerWon(CharacterMovement& winner);
  void PlayerLost();
  // Stores the level progression of a won race and shows it on the progress display.
  void Save();

 private:
  Routine StartRace();
  Routine WinningSequence(Ref<CharacterMovement> winner);
};

}  // namespace sg
