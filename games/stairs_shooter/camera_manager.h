#pragma once

#include "platform/core/component.h"

namespace sg::stairs {

// Keeps the visible width of the play plane constant whatever the screen's shape: 9.6 units
// for the default horizontal resolution of 1920. The camera is a perspective one (the scene is
// lit and shadowed), so the width is kept by its distance from the plane z = 0.
class CameraManager : public Component {
 public:
  float horizontalResolution = 1920;

  // The visible height for a screen of that shape, as an orthographic size would give it.
  static float OrthographicSize(float horizontalResolution, float width, float height);
  void LateUpdate() override;
};

}  // namespace sg::stairs
