#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/time/routine.h"

namespace sg {

class AiManager;
class InputField;
class Text;

// The start screen: the player's name (typed or drawn from the name list), the bonus video, and
// the tap that starts the match.
class TapToStart : public Component {
 public:
  Ref<GameObject> mjoystick;
  Ref<GameObject> logo;
  Ref<GameObject> timer;
  Ref<GameObject> elimination;
  Ref<GameObject> first;
  Ref<GameObject> second;
  Ref<GameObject> third;
  bool done = false;
  Ref<GameObject> videoreward;
  Ref<Text> inputname;
  std::string playername;
  Ref<GameObject> back;
  Ref<AiManager> aimanager;
  // Scene data: the start button itself (this component stays on an object that outlives it),
  // the panel around the name field, and the field itself (typing edits the name).
  Ref<GameObject> startButton;
  Ref<GameObject> namePanel;
  Ref<InputField> nameField;

  // With --autopilot the start screen is passed after this long.
  static constexpr float kAutopilotTap = 1;

  TapToStart();
  void Start() override;
  void Update() override;

  void StartGame();
  void LoadPlayerName();

 private:
  Routine Opening();
  std::string ShownName() const;
  void ShowName(const std::string& name);
};

}  // namespace sg
