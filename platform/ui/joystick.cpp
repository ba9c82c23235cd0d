/*
 * Turns one pointer's position into a stick offset and mirrors the result on the knob.
 * OnPointerDown claims a pointer, OnDrag follows it, and OnPointerUp or OnDisable releases it and
 * zeroes drag_. Direction adds the player's keys to that offset at the time of the call, and both
 * GetAxis and LateUpdate read it, so the knob also moves for keys.
 */
#include "platform/ui/joystick.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace sg {

namespace {

// Screen pixels per reference unit for the children of `go`: the canvas scale times the local
// scales from the canvas down to `go`.
float ChildPixelsPerUnit(const GameObject& go) {
  float scale = 1;
  // The walk stops at the nearest canvas before multiplying in that canvas's own local scale. With
  // a canvas factor of 2 and a stick scaled to 0.5, one unit is one pixel.
  for (const Transform* t = &go.transform(); t != nullptr; t = t->parent()) {
    if (const Canvas* canvas = t->gameObject().GetComponent<Canvas>())
      return scale * canvas->scaleFactor();
    scale *= std::fabs(t->localScale().x);
  }
  return scale;
}

}  // namespace

// Each axis is clamped by itself, so a drag of 0.8 plus a key of 0.5 reads 1, and a diagonal can
// be longer than 1.
Vec2 Joystick::Direction() const {
  const Vec2 keys = Input::PlayerAxes(player);
  return {std::clamp(drag_.x + keys.x, -1.0f, 1.0f), std::clamp(drag_.y + keys.y, -1.0f, 1.0f)};
}

float Joystick::GetAxis(std::string_view axisName) {
  for (Joystick* j : GameObject::FindObjectsOfType<Joystick>()) {
    if (!j->enabled())
      continue;
    if (j->horizontalAxis == axisName)
      return j->Horizontal();
    if (j->verticalAxis == axisName)
      return j->Vertical();
  }
  return 0;
}

void Joystick::OnPointerDown(const PointerEventData& e) {
  // A stick already held ignores further pointers until its own is released.
  if (pointer_ >= 0)
    return;
  pointer_ = e.pointerId;
  DragTo(e.position);
}

void Joystick::OnDrag(const PointerEventData& e) {
  if (e.pointerId == pointer_)
    DragTo(e.position);
}

void Joystick::OnPointerUp(const PointerEventData& e) {
  if (e.pointerId != pointer_)
    return;
  pointer_ = -1;
  drag_ = {};
}

// Forgets the pointer here as well, since a pointer_ left set would make OnPointerDown refuse the
// next press.
void Joystick::OnDisable() {
  pointer_ = -1;
  drag_ = {};
}

void Joystick::DragTo(Vec2 screenPoint) {
  const auto* rt = gameObject().GetComponent<RectTransform>();
  if (rt == nullptr)
    return;
  const ScreenRect base = rt->screenRect();
  const float travel =
      0.5f * std::min(std::fabs(base.size().x), std::fabs(base.size().y)) * handleRange;
  if (travel <= 0)
    return;
  // On a 200 by 100 base with handleRange 1 the travel is 50 pixels, so a pointer 100 pixels right
  // of centre has length 2 and is cut to 1.
  Vec2 d = (screenPoint - base.center()) / travel;
  const float length = d.Length();
  if (length > 1)
    d = d / length;
  drag_ = length < deadZone ? Vec2{} : d;
}

void Joystick::LateUpdate() {
  GameObject* handle = knob.get();
  const auto* rt = gameObject().GetComponent<RectTransform>();
  if (handle == nullptr || rt == nullptr)
    return;
  auto* knobRect = handle->GetComponent<RectTransform>();
  if (knobRect == nullptr)
    return;
  const ScreenRect base = rt->screenRect();
  const float travelPixels =
      0.5f * std::min(std::fabs(base.size().x), std::fabs(base.size().y)) * handleRange;
  const float pixelsPerUnit = ChildPixelsPerUnit(gameObject());
  if (pixelsPerUnit <= 0)
    return;
  // The anchored position is in reference units: 50 pixels of travel at 2 pixels per unit moves
  // the knob 25 units at full tilt.
  knobRect->anchoredPosition = Direction() * (travelPixels / pixelsPerUnit);
}

}  // namespace sg
