#pragma once

#include "platform/math/quat.h"
#include "platform/math/vec.h"
#include "platform/ui/pointer_handler.h"

namespace sg {

// A full-screen input area: dragging sets the player's heading, in the direction of the drag
// from where it began (the length only up to `maxDistance`). Letting go keeps the heading.
class DragPad : public PointerHandler {
 public:
  float dpi = 0;             // pixels per inch; 0 or not a number: 96
  float maxDistance = 0.3f;  // inches
  Quat viewRotation = Quat::Identity();
  Vec3 direction{};  // zero until the first drag

  void Start() override;
  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;

  // The heading for a drag from `start` to `pointer` (screen pixels).
  Vec3 DirectionFor(Vec2 start, Vec2 pointer) const;

 private:
  Vec2 start_;
};

}  // namespace sg
