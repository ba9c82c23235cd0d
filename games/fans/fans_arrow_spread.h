#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace sg {

class OffScreenMarker;

// Keeps the rivals' arrows at the screen's edge from hiding one another: after the markers have
// placed themselves, arrows closer than `gap` (pixels) are pushed apart along the edge. Put it
// after the markers in scene order.
class FansArrowSpread : public Component {
 public:
  std::vector<Ref<OffScreenMarker>> markers;
  float gap = 48;  // reference pixels of the labels' canvas
  // A box the arrows keep out of (the stick's corner), in fractions of the markers' parent.
  Vec2 keepOutMin{0, 0};
  Vec2 keepOutMax{0, 0};

  void LateUpdate() override;

  // Spreads points on the border (fractions of an area of `size` pixels) so that no two on one
  // edge are nearer than `gap` pixels (while the edge has room); points move along the edge
  // they sit on, and those on the bottom edge stay out of the box (min, max) at its middle.
  static void Spread(std::vector<Vec2>& points, Vec2 size, float gap, Vec2 boxMin = {},
                     Vec2 boxMax = {});
};

}  // namespace sg
