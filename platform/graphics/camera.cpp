/*
 * Picks the main camera and converts points between world space, viewport fractions and screen
 * pixels. A world point is turned into camera space, divided by the extent of the view into
 * fractions, then scaled into the camera's rectangle of the screen. The way back undoes these
 * steps in reverse order, and picking rays are built from it. Nothing is cached here, so each call
 * uses the transform, lens fields and screen size of that moment.
 */
#include "platform/graphics/camera.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/screen/screen.h"

namespace sg {

Camera* Camera::main() {
  for (GameObject* go : GameObject::FindGameObjectsWithTag("MainCamera")) {
    if (auto* c = go->GetComponent<Camera>(); c && c->isActiveAndEnabled())
      return c;
  }
  if (GameObject* go = GameObject::Find("Main Camera")) {
    if (auto* c = go->GetComponent<Camera>(); c && c->isActiveAndEnabled())
      return c;
  }
  return nullptr;
}

float Camera::aspect() const {
  const float w = float(Screen::width()) * (viewportMax.x - viewportMin.x);
  const float h = float(Screen::height()) * (viewportMax.y - viewportMin.y);
  // With no height the ratio falls back to 1 instead of dividing by zero. A 1920x1080 screen with
  // a viewport 0.5 wide gives 960 / 1080 = 0.89.
  return h > 0 ? w / h : 1.0f;
}

Mat4 Camera::viewMatrix() const {
  return Mat4::View(transform().position(), transform().rotation());
}

Mat4 Camera::projectionMatrix() const {
  if (orthographic) {
    const float h = orthographicSize, w = h * aspect();
    return Mat4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  return Mat4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 local = transform().rotation().Inverse() * (world - transform().position());
  const float distance = local.z;
  if (orthographic) {
    const float h = orthographicSize, w = h * aspect();
    // With orthographicSize 5, a point 2.5 above the axis lands at 0.5 + 2.5 / 10 = 0.75.
    return {0.5f + local.x / (2 * w), 0.5f + local.y / (2 * h), distance};
  }
  const float tanHalf = std::tan(fieldOfView * kDeg2Rad * 0.5f);
  // Points behind the camera mirror through the centre, so callers that clamp to the screen edge
  // still point the right way once they flip by the sign of z.
  const float z = std::fabs(distance) > 1e-6f ? distance : 1e-6f;
  const float x = local.x / (z * tanHalf * aspect());
  const float y = local.y / (z * tanHalf);
  return {0.5f + x * 0.5f, 0.5f + y * 0.5f, distance};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 v) const {
  const float sw = float(Screen::width()), sh = float(Screen::height());
  return {sw * (viewportMin.x + v.x * (viewportMax.x - viewportMin.x)),
          sh * (viewportMin.y + v.y * (viewportMax.y - viewportMin.y)), v.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 s) const {
  const float sw = float(Screen::width()), sh = float(Screen::height());
  const float vw = viewportMax.x - viewportMin.x, vh = viewportMax.y - viewportMin.y;
  return {(s.x / sw - viewportMin.x) / vw, (s.y / sh - viewportMin.y) / vh, s.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
  const float nx = v.x * 2 - 1, ny = v.y * 2 - 1;
  Vec3 local;
  if (orthographic) {
    const float h = orthographicSize, w = h * aspect();
    local = {nx * w, ny * h, v.z};
  } else {
    const float tanHalf = std::tan(fieldOfView * kDeg2Rad * 0.5f);
    // The view widens with depth, so v.z scales x and y; at v.z = 0 every viewport point gives the
    // camera's own position.
    local = {nx * v.z * tanHalf * aspect(), ny * v.z * tanHalf, v.z};
  }
  return transform().position() + transform().rotation() * local;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(s));
}

void Camera::ScreenPointToRay(Vec2 screen, Vec3& origin, Vec3& direction) const {
  const Vec3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
  // One unit deeper at the same pixel: in an orthographic view the two points differ only along
  // the view axis, which makes all its rays parallel.
  const Vec3 farPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane + 1});
  origin = orthographic ? nearPoint : transform().position();
  direction = (farPoint - nearPoint).Normalized();
  // Perspective rays fan out from the camera's position, so the near point alone sets the
  // direction.
  if (!orthographic)
    direction = (nearPoint - origin).Normalized();
}

}  // namespace sg
