#pragma once

#include "platform/core/component.h"

namespace sg {

// Lays its active children out top-down in sibling order, each `spacing` reference units below
// the previous one, starting at its own top edge. Rows added or reordered at run time (a
// leaderboard that puts its newest row first) fall into place on the next frame.
class VerticalStack : public Component {
 public:
  float spacing = 70;

  void LateUpdate() override;
};

}  // namespace sg
