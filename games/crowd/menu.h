#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class CrowdManager;
class InputField;
class Service;
class Text;
class UIManager;

// The crowd's start panel: the player's name (typed or drawn), the skin, the bonus video and
// play. Under --autopilot it presses play after a second with the stored name.
class Menu : public Component {
 public:
  Menu();

  Ref<GameObject> ShopVideoBtn;
  Ref<UIManager> uiManager;
  Ref<CrowdManager> manager;
  Ref<InputField> nameTxt;
  Ref<Text> inputtext;
  Ref<Service> service;

  static constexpr float kAutopilotPlay = 1;

  void Start() override;
  void Update() override;

  void FirstFill(std::string_view text);
  void LoadPlayerName();
  void Left();
  void Right();
  void VideoBtn();
  void PlayBtnPress();

  static std::string StoredName();

 private:
  void ShowName(const std::string& name);
};

}  // namespace sg
