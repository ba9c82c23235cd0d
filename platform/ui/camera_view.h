#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace sg {

class Camera;
struct ScreenRect;

// A rectangle of a canvas that shows what a camera sees, in its place among the canvas's
// graphics: what is drawn before it lies behind the picture and later siblings cover it (a 3D
// character on a card, under the card's dimming cover). The camera then draws nowhere else.
//
// Every LateUpdate the camera's viewport follows the rectangle, so its aspect and its screen
// conversions are the rectangle's, headless too. Where the camera draws nothing the UI under it
// shows through unless the camera clears its colour (`CameraClear::kSolidColor`); use
// `kDepthOnly` for a see-through picture. Put what the camera shows on layers the screen's
// cameras leave out, or they draw it too.
class CameraView : public Component {
 public:
  Ref<Camera> camera;

  // The viewport (fractions of the screen) that a rectangle of screen pixels is.
  struct Viewport {
    Vec2 min{0, 0}, max{1, 1};
  };
  static Viewport ViewportFor(const ScreenRect& rect);

  void Start() override;
  void LateUpdate() override;

 private:
  void Follow();
};

}  // namespace sg
