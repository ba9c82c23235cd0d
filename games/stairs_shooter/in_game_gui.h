#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {
class Text;
}

namespace sg::stairs {

// The run's score and the coins, with the tutorial and pause buttons.
class InGameGUI : public Component {
 public:
  static Ref<InGameGUI> instance;
  Ref<Text> scoreText;
  Ref<Text> specialPointsText;

  InGameGUI();
  void Awake() override { instance = this; }
  void LateUpdate() override;
  void OnTutorialButtonClick();
  void OnPauseButtonClick();
};

// The pause and tutorial screens: the game stands still while either is open.
class PauseScreen : public Component {
 public:
  PauseScreen();
  void OnEnable() override;
  void OnDisable() override;
  void OnResumeButtonClick();
};

}  // namespace sg::stairs
