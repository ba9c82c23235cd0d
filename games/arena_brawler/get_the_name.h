#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/time/routine.h"

namespace sg {

class InputField;
class Service;
class Text;

// The menu "MainMenu": the player's name (typed or drawn from the shared list), the choice of
// character, the video that unlocks a locked one, and the start of a random arena. Under
// --autopilot it takes the start itself, unlocking the chosen character first if needed.
class GetTheName : public Component {
 public:
  static constexpr int kArenaCount = 6;

  Ref<Text> Ui;               // the name field's text, cleared once a name is taken
  Ref<InputField> nameField;  // the field itself, when the text belongs to one
  Ref<GameObject> VideoBtn;
  int OurCharacterNumber = 6;
  int randomstage = 1;
  Ref<Service> service;

  GetTheName();
  void Start() override;

  void GetInput(std::string_view typed);
  void LoadPlayerName();
  void Right();
  void Left();
  void StartButton();
  void VideoButton();
  void gotomainmenu();

  // An arena scene name, "s1" .. "s6", drawn uniformly.
  static std::string RandomStage();
  // A name drawn from the list (never its last entry unless it is the only one), removed from
  // it; empty when the list is empty.
  static std::string DrawName(std::vector<std::string>& names);

 private:
  void ShowName(const std::string& name);
  Routine Autopilot();
};

// The menu's labels of the stored name and level.
class CurrentName : public Component {
 public:
  Ref<Text> text;
  void Update() override;
};
class CurrentLevel : public Component {
 public:
  Ref<Text> text;
  void Update() override;
};

}  // namespace sg
