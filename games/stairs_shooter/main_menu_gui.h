#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {
class Text;
}

namespace sg::stairs {

// The main menu over the staircase: high score, games played, coins; play, shop, rate, close.
class MainMenuGUI : public Component {
 public:
  static Ref<MainMenuGUI> instance;
  Ref<Text> highscoreText;
  Ref<Text> gamesPlayedText;
  Ref<Text> coinText;
  std::string originalHighScoreText;
  std::string originalGamesPlayedText;
  std::string rateAddress = "https://play.google.com/store";

  MainMenuGUI();
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  void OnPlayButtonClick();
  void OnShopButtonClick();
  void OnRateButtonClick();
  void OnCloseBtnClick();
  // The framework's back button: the hub.
  void OnBackButtonClick();
  static bool visible();
};

}  // namespace sg::stairs
