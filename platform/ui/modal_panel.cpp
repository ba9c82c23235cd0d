/*
 * Decides what Escape acts on and how long a freshly shown panel ignores presses.
 * HandleEscapeInScene tries the panel from Topmost first and falls back to an escape action when
 * there is none. OnEnable restarts the guard period, so a panel that is hidden and shown again is
 * guarded anew.
 */
#include "platform/ui/modal_panel.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace sg {

void ModalPanel::OnEnable() {
  shownAt_ = Time::realtimeAsDouble();
}

bool ModalPanel::guarding() const {
  // A negative shownAt_ means the panel was never enabled. The small tolerance ends the guard when
  // rounding leaves the elapsed time a hair under the limit.
  return shownAt_ >= 0 && Time::realtimeAsDouble() - shownAt_ < kPressGuardSeconds - 1e-6;
}

void ModalPanel::Close() {
  if (closeButton && closeButton->isActiveAndEnabled()) {
    closeButton->Press();
  } else if (onClose) {
    onClose();
  } else {
    gameObject().SetActive(false);
  }
}

ModalPanel* ModalPanel::Topmost() {
  // Drawing order: canvases by sorting order (scene order among equals), then depth-first.
  std::vector<Canvas*> canvases = GameObject::FindObjectsOfType<Canvas>();
  // The sort must be stable, or canvases with equal sorting order would lose their scene order.
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  ModalPanel* top = nullptr;
  for (Canvas* canvas : canvases) {
    for (ModalPanel* panel : canvas->gameObject().GetComponentsInChildren<ModalPanel>()) {
      // Counts a panel under its nearest canvas alone, so one inside a nested canvas takes that
      // canvas's place in the order.
      if (panel->isActiveAndEnabled() &&
          panel->gameObject().GetComponentInParent<Canvas>() == canvas)
        top = panel;
    }
  }
  return top;
}

bool HandleEscapeInScene() {
  if (ModalPanel* panel = ModalPanel::Topmost()) {
    panel->Close();
    return true;
  }
  EscapeAction* last = nullptr;
  for (EscapeAction* a : GameObject::FindObjectsOfType<EscapeAction>()) {
    if (a->isActiveAndEnabled() && a->action)
      last = a;
  }
  return last != nullptr && last->action();
}

}  // namespace sg
