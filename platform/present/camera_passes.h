#pragma once

#include "platform/render/draw_list.h"

namespace sg {

class Camera;

// One camera's pass for the current screen size: its viewport, clear, view and projection.
CameraPass PassForCamera(const Camera& camera);
// The same pass drawn into `viewport` instead of the camera's own, projected for its shape.
CameraPass PassForCameraIn(const Camera& camera, const ViewportRect& viewport, float aspect);

// Appends a pass for every enabled camera of the active scene that draws on the screen (not in
// a CameraView), lowest depth first (scene order among equals), and sets the frame's light from the
// first enabled Light (the default sun when there is none). A scene without a camera gets one pass
// that clears to black, as an empty screen would look.
void AppendCameraPasses(DrawList& list);

}  // namespace sg
