#pragma once

#include "platform/ui/pointer_handler.h"

namespace sg {

// Press feedback for a button: it shrinks to 0.9 while the pointer is over it or has just clicked
// it, and returns to 1 when the pointer leaves or is released. Sits next to the Button, which
// still gets every event.
class ButtonKongzhi : public PointerHandler {
 public:
  void OnPointerEnter(const PointerEventData&) override { SetScale(0.9f); }
  void OnPointerExit(const PointerEventData&) override { SetScale(1); }
  void OnPointerClick(const PointerEventData&) override { SetScale(0.9f); }
  void OnPointerDown(const PointerEventData&) override {}
  void OnPointerUp(const PointerEventData&) override { SetScale(1); }

 private:
  void SetScale(float s);
};

}  // namespace sg
