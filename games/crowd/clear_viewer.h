#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/graphics/material.h"

namespace sg {

// On the camera: the building between the camera and the middle of the view turns see-through,
// and back when the view is clear of it.
class ClearViewer : public Component {
 public:
  MaterialPtr OldMat;
  MaterialPtr CurrentMat;

  static constexpr float kSeeThrough = 0.1f;

  void FixedUpdate() override;
};

}  // namespace sg
