#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class CanvasScript;
class GLQGameManager;

// The start menu: the play button starts the match (and takes the menu's figures away).
class GLQMenu : public Component {
 public:
  Ref<CanvasScript> cScript;
  Ref<GLQGameManager> gmScript;
  Ref<GameObject> playerDummy;
  Ref<GameObject> ballDummy;
  Ref<GameObject> player2;
  Ref<GameObject> player3;

  // With --autopilot the play button is pressed after this long.
  static constexpr float kAutopilotTap = 1;

  GLQMenu();
  void Start() override;
  void PlayButtonPressed();
};

}  // namespace sg
