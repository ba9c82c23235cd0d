/*
 * Projects world points to the screen and back through hand-built camera passes, one perspective
 * and one orthographic. Screen points are in pixels with y growing upwards, and their z holds the
 * distance along the camera's axis, which is what makes the way back possible. The numbers below
 * follow from the 960 x 540 screen and each pass's viewport.
 */
#include "platform/render/camera_projection.h"

#include <gtest/gtest.h>

namespace sg {
namespace {

constexpr Vec2 kScreen{960, 540};

// The camera is moved and turned about two axes, so a mistake in the order of rotation and
// translation would show up in the round trip.
CameraPass Perspective() {
  CameraPass pass;
  pass.view = Mat4::View({0, 2, -10}, Quat::Euler(10, 20, 0));
  pass.projection = Mat4::Perspective(60, kScreen.x / kScreen.y, 0.3f, 100);
  return pass;
}

CameraPass Orthographic() {
  CameraPass pass;
  pass.view = Mat4::View({0, 0, -10}, Quat::Identity());
  pass.projection = Mat4::Ortho(-8, 8, -4.5f, 4.5f, 0.3f, 100);
  pass.viewport = {0.5f, 0, 0.5f, 1};  // right half of the screen
  return pass;
}

void ExpectNear(Vec3 a, Vec3 b, float tolerance, const char* what) {
  EXPECT_NEAR(a.x, b.x, tolerance) << what;
  EXPECT_NEAR(a.y, b.y, tolerance) << what;
  EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

TEST(CameraProjection, WorldPointsRoundTripThroughTheScreen) {
  const Vec3 points[] = {{0, 0, 0}, {3, -1, 4}, {-5, 6, 20}};
  for (const CameraPass& pass : {Perspective(), Orthographic()}) {
    for (const Vec3& p : points) {
      const Vec3 screen = WorldToScreenPoint(pass, kScreen, p);
      ExpectNear(ScreenToWorldPoint(pass, kScreen, screen), p, 2e-3f, "round trip");
      const ScreenRay ray = ScreenPointToRay(pass, kScreen, screen.xy());
      const Vec3 toPoint = p - ray.origin;
      // Projects the point onto the ray, which gives the nearest point only if the direction has
      // length 1; the check therefore also covers normalisation.
      const Vec3 closest = ray.origin + ray.direction * Vec3::Dot(toPoint, ray.direction);
      ExpectNear(closest, p, 2e-3f, "ray passes through the point");
    }
  }
}

TEST(CameraProjection, TheViewportCentreLooksAlongTheCameraAxis) {
  const CameraPass ortho = Orthographic();
  const Vec3 centre = WorldToScreenPoint(ortho, kScreen, {0, 0, 5});
  // The right half starts at pixel 480 and is 480 wide, so its centre is 480 + 240 = 720. Half of
  // 540 is 270, and the depth is 5 - (-10) = 15.
  ExpectNear(centre, {720, 270, 15}, 1e-3f, "centre of the right half");
  const Vec3 corner = WorldToScreenPoint(ortho, kScreen, {-8, -4.5f, 0});
  // The lower left corner of the orthographic box lands on the viewport's left edge, 480, not on
  // pixel 0; the depth is 0 - (-10) = 10.
  ExpectNear(corner, {480, 0, 10}, 1e-3f, "bottom-left of the right half");
}

TEST(CameraProjection, PointsBehindTheCameraHaveNegativeDepth) {
  CameraPass pass;
  pass.view = Mat4::View({0, 0, 0}, Quat::Identity());
  pass.projection = Mat4::Perspective(60, kScreen.x / kScreen.y, 0.3f, 100);
  const Vec3 ahead = WorldToScreenPoint(pass, kScreen, {2, 1, 10});
  const Vec3 behind = WorldToScreenPoint(pass, kScreen, {2, 1, -10});
  EXPECT_GT(ahead.z, 0);
  // The depth stays linear and keeps its sign behind the camera, so callers can tell such points
  // by z < 0.
  EXPECT_NEAR(behind.z, -10, 1e-4f);
  // Mirrored through the centre: the right-hand point behind shows up on the left.
  EXPECT_GT(ahead.x, kScreen.x / 2);
  EXPECT_LT(behind.x, kScreen.x / 2);
}

}  // namespace
}  // namespace sg
