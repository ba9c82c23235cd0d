/*
 * Turns a drag into a heading on the ground plane: the press point is stored, and later drag
 * events are measured from it.
 */
#include "games/crowd/drag_pad.h"

#include <cmath>

namespace sg {

void DragPad::Start() {
  if (!(dpi > 0) || std::isnan(dpi))
    dpi = 96;
}

void DragPad::OnPointerDown(const PointerEventData& e) {
  start_ = e.position;
}

void DragPad::OnDrag(const PointerEventData& e) {
  direction = DirectionFor(start_, e.position);
}

Vec3 DragPad::DirectionFor(Vec2 start, Vec2 pointer) const {
  const float perInch = dpi > 0 ? dpi : 96;
  Vec2 delta = (pointer - start) / perInch;
  const float length = delta.Length();
  // At 96 dpi and 0.3 inches, 28.8 pixels already give a vector of length 1.
  if (length > maxDistance)
    delta = delta * (maxDistance / length);
  return viewRotation * Vec3{delta.x / maxDistance, 0, delta.y / maxDistance};
}

}  // namespace sg
