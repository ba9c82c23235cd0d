#pragma once

#include "platform/core/component.h"

namespace sg {

// The arenas' and the podium's back button: to the menu, and the music object goes.
class Back : public Component {
 public:
  Back();
  void OnBackBtnClick() { ToMenu(); }
  static void ToMenu();
};

// The menu's back button: to the hub, and the music object goes.
class WXGBackScene : public Component {
 public:
  WXGBackScene();
  void OnBackBtnClick();
};

}  // namespace sg
