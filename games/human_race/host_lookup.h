#pragma once

namespace sg {

class Service;

// The scene's host bridge: the Service on the camera tagged "MainCamera". Found by tag rather
// than by the name "Main Camera", so that a runner its player named "Main Camera" never stands
// in for the camera. Null when the scene has none.
Service* MainCameraService();

}  // namespace sg
