#pragma once

#include <string>
#include <string_view>

#include "platform/core/ref.h"
#include "platform/math/vec.h"
#include "platform/ui/pointer_handler.h"

namespace sg {

class GameObject;

// An on-screen stick. Dragging a pointer that went down inside its rectangle (the base) moves
// the knob; the offset from the base's centre over the knob's travel gives the axes. The
// player's keyboard set and gamepad (Input::PlayerAxes of `player`) drive the same axes, added
// to the drag and clamped, so a desktop player steers the same car with W A S D, a pad or the
// mouse. With nothing holding it — no pointer, no key, no stick — both axes read 0 (released).
// Several joysticks take several touches at once: each follows only the pointer that grabbed it.
class Joystick : public PointerHandler {
 public:
  int player = 0;
  Ref<GameObject> knob;   // a child drawn at the stick's position (optional)
  float handleRange = 1;  // knob travel as a fraction of the base's radius
  float deadZone = 0;     // drags shorter than this fraction of the travel read as 0
  std::string horizontalAxis = "Horizontal";  // names game code asks GetAxis for
  std::string verticalAxis = "Vertical";

  // -1..1, right and up positive.
  float Horizontal() const { return Direction().x; }
  float Vertical() const { return Direction().y; }
  Vec2 Direction() const;
  // The drag alone, without keys and gamepads.
  Vec2 dragDirection() const { return drag_; }
  bool isHeld() const { return pointer_ >= 0; }
  bool released() const { return Direction() == Vec2{}; }

  // The axis of that name of the first active joystick that has it (scene order), 0 when none.
  static float GetAxis(std::string_view axisName);

  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void DragTo(Vec2 screenPoint);

  int pointer_ = -1;
  Vec2 drag_;
};

}  // namespace sg
