#pragma once

#include "platform/core/component.h"
#include "platform/math/vec.h"

namespace sg {

struct PointerEventData {
  int pointerId = 0;  // 0 is the mouse (and the first touch of the headless driver)
  Vec2 position;      // screen pixels, origin at the bottom-left
  Vec2 pressPosition;
  Vec2 delta;
};

// A component that reacts to pointers on the user-interface element of its object (or of a child
// graphic that catches the pointer). The event system sends, per pointer:
// enter/exit as the pointer hovers, down on press, drag while pressed, up on release, and click
// when the release happens over the same handler.
class PointerHandler : public Component {
 public:
  virtual void OnPointerEnter(const PointerEventData&) {}
  virtual void OnPointerExit(const PointerEventData&) {}
  virtual void OnPointerDown(const PointerEventData&) {}
  virtual void OnPointerUp(const PointerEventData&) {}
  virtual void OnPointerClick(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  void Awake() override;
};

}  // namespace sg
