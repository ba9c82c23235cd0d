#pragma once

#include "platform/core/component.h"
#include "platform/math/color.h"
#include "platform/math/mat4.h"
#include "platform/math/vec.h"

namespace sg {

enum class CameraClear { kSolidColor, kDepthOnly, kNothing };

// A view of the scene. Cameras draw in `depth` order (lower first); each fills its viewport
// rectangle (fractions of the screen). The camera looks along its transform's +z. Screen points
// are in pixels with the origin at the bottom-left; world-to-screen gives z = distance in front
// of the camera, negative for points behind it.
class Camera : public Component {
 public:
  bool orthographic = false;
  float fieldOfView = 60;      // vertical, degrees
  float orthographicSize = 5;  // half the view height in world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float depth = 0;
  CameraClear clearFlags = CameraClear::kSolidColor;
  Color backgroundColor = Color::Rgb8(120, 190, 240);
  Vec2 viewportMin{0, 0};
  Vec2 viewportMax{1, 1};
  uint32_t cullingMask = 0xFFFFFFFFu;
  // Set by the CameraView that shows this camera: it then draws only there, in the view's place
  // among a canvas's graphics, never as a pass of its own over the screen.
  bool drawsInUi = false;

  // The enabled camera tagged "MainCamera" (or on the object named "Main Camera"), or null.
  static Camera* main();

  float aspect() const;
  Mat4 viewMatrix() const;
  Mat4 projectionMatrix() const;

  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  // z is the distance in front of the camera.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;
  Vec3 ViewportToScreenPoint(Vec3 viewport) const;
  // A ray from the camera through a screen point: origin and unit direction.
  void ScreenPointToRay(Vec2 screen, Vec3& origin, Vec3& direction) const;
};

}  // namespace sg
