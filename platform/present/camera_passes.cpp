/*
 * Translates the scene's cameras and first enabled light into the plain pass and light data of a
 * DrawList. AppendCameraPasses gathers, sorts and converts the cameras through PassForCamera,
 * while PassForCameraIn builds on that same conversion for a caller that supplies its own viewport
 * and aspect.
 */
#include "platform/present/camera_passes.h"

#include <algorithm>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/light.h"

namespace sg {

namespace {

// The default light's intensity is the bright flat look; a Light of intensity 1 matches it.
const float kSunStrength = DirectionalLight{}.intensity;

ClearMode ClearFor(CameraClear flags) {
  switch (flags) {
    case CameraClear::kSolidColor:
      return ClearMode::kColorAndDepth;
    case CameraClear::kDepthOnly:
      return ClearMode::kDepthOnly;
    case CameraClear::kNothing:
      return ClearMode::kNothing;
  }
  return ClearMode::kColorAndDepth;
}

}  // namespace

CameraPass PassForCamera(const Camera& camera) {
  CameraPass pass;
  pass.depth = camera.depth;
  // Corners become origin and size: min (0.5, 0) with max (1, 1) gives 0.5, 0, 0.5, 1.
  pass.viewport = {camera.viewportMin.x, camera.viewportMin.y,
                   camera.viewportMax.x - camera.viewportMin.x,
                   camera.viewportMax.y - camera.viewportMin.y};
  pass.clear = ClearFor(camera.clearFlags);
  pass.clearColor = camera.backgroundColor.WithAlpha(1);
  pass.view = camera.viewMatrix();
  pass.projection = camera.projectionMatrix();
  pass.cullingMask = camera.cullingMask;
  return pass;
}

CameraPass PassForCameraIn(const Camera& camera, const ViewportRect& viewport, float aspect) {
  CameraPass pass = PassForCamera(camera);
  pass.viewport = viewport;
  if (camera.orthographic) {
    // The orthographic size is half the height: 5 at aspect 1.6 spans 16 by 10 units.
    const float h = camera.orthographicSize, w = h * aspect;
    pass.projection = Mat4::Ortho(-w, w, -h, h, camera.nearClipPlane, camera.farClipPlane);
  } else {
    pass.projection =
        Mat4::Perspective(camera.fieldOfView, aspect, camera.nearClipPlane, camera.farClipPlane);
  }
  return pass;
}

void AppendCameraPasses(DrawList& list) {
  std::vector<Camera*> cameras;
  for (Camera* c : GameObject::FindObjectsOfType<Camera>()) {
    if (c->enabled() && !c->drawsInUi)
      cameras.push_back(c);
  }
  // Later passes draw over earlier ones, so the sort must be stable to keep cameras of equal depth
  // from swapping places.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  for (const Camera* c : cameras)
    list.cameras.push_back(PassForCamera(*c));
  // Tests the whole list, so passes already there before this call also prevent the black one.
  if (list.cameras.empty()) {
    CameraPass black;
    black.clearColor = Color::Black();
    black.cullingMask = 0;
    list.cameras.push_back(black);
  }

  // Reset first, so a light from earlier use of the list does not linger when no Light is enabled.
  list.light = DirectionalLight{};
  for (const Light* light : GameObject::FindObjectsOfType<Light>()) {
    if (!light->enabled())
      continue;
    list.light.direction = light->transform().forward().Normalized();
    list.light.color = light->color;
    // Scaled from the default sun: intensity 0.5 gives half its strength, and a negative one
    // counts as 0.
    list.light.intensity = kSunStrength * std::max(0.0f, light->intensity);
    break;
  }
}

}  // namespace sg
