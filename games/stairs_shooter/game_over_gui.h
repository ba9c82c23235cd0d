#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {
class Service;
class Text;
}  // namespace sg

namespace sg::stairs {

// The end of a run that died: score, high score and coins; play again, the shop, and, when the
// host offers videos, two buttons that ask for rewarded video 9 (30 coins).
class GameOverGUI : public Component {
 public:
  static Ref<GameOverGUI> instance;
  Ref<Text> scoreText;
  Ref<Text> highScoreText;
  Ref<Text> coinText;
  Ref<GameObject> videoButton;
  Ref<GameObject> videoButton2;
  Ref<Service> service;

  GameOverGUI();
  void Awake() override { instance = this; }
  void LateUpdate() override;

  // Called by the game-state manager when the game-over delay has run out.
  void Show();
  void OnPlayAgainButtonClick();
  void OnShopButtonClick();
  void OnVideoButtonClick();
};

}  // namespace sg::stairs
