#pragma once

#include <functional>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class Button;

// A dialog or panel shown over a screen (put it on the panel's root object). While it is active:
//  - Escape closes it before the key means "back": `Close()` presses `closeButton` (the panel's
//    close or "later" button), or runs `onClose`, or else hides the object. Of several open
//    panels the one drawn on top closes first.
//  - For `kPressGuardSeconds` of real time after it shows, presses that land on it are ignored,
//    so the second click of the double-click that opened it does not answer it unseen.
class ModalPanel : public Component {
 public:
  static constexpr float kPressGuardSeconds = 0.25f;

  Ref<Button> closeButton;
  std::function<void()> onClose;

  void OnEnable() override;
  void Close();
  // True while presses on the panel are still ignored.
  bool guarding() const;

  // The active panel drawn on top of all others, or null.
  static ModalPanel* Topmost();

 private:
  double shownAt_ = -1;
};

// Something Escape does on a screen when no panel is open, before the key means "back" (a match
// opens its pause panel). Of several active ones the last in scene order is asked; `action`
// returns false to let the key mean "back" after all.
class EscapeAction : public Component {
 public:
  std::function<bool()> action;
};

// What Escape does this frame: close the topmost panel, else run an escape action; true when one
// of the two took the key, false when it means "back".
bool HandleEscapeInScene();

}  // namespace sg
