#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace sg {

class Camera;
class RectTransform;

// Where a marker for a point goes, in viewport fractions (0..1 across the screen).
struct MarkerPlacement {
  bool onScreen = false;
  Vec2 position;    // over the point when on screen, else on the border towards it
  float angle = 0;  // degrees, from screen right counter-clockwise: the way to the point
};

// A point on screen keeps its marker over it; a point off screen or behind the camera puts the
// marker on the screen's border, `margin` (viewport fractions, x and y) inside it, on the line
// from the centre towards the point. `viewport` is Camera::WorldToViewportPoint (z < 0: behind).
MarkerPlacement PlaceOffScreenMarker(Vec3 viewport, Vec2 margin);

// A marker on the HUD that follows a participant (crowd groups, fans, the rugby ball): over it
// while it is in view, on the screen's edge with `arrow` turned towards it while it is not. The
// marker's parent must cover the whole screen (a canvas or a full-screen rectangle); its
// position is set through its anchors, so it holds for any canvas scale.
class OffScreenMarker : public Component {
 public:
  Ref<GameObject> target;
  Ref<Camera> camera;             // null: Camera::main()
  Vec3 worldOffset{0, 0, 0};      // the point marked, from the target (above its head)
  Vec2 margin{0.05f, 0.08f};      // kept from the screen's edges
  Ref<RectTransform> arrow;       // shown only off screen, turned towards the target
  Ref<GameObject> onScreenDecor;  // shown only on screen (a name, a count), optional

  void LateUpdate() override;
  const MarkerPlacement& placement() const { return placement_; }

 private:
  MarkerPlacement placement_;
};

}  // namespace sg
