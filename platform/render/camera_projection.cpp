/*
 * Converts between world points and framebuffer pixels for one camera pass. WorldToScreenPoint
 * applies projection times view, divides by w and scales into the viewport; the other two undo
 * that scaling and go back through the inverse matrix. Depth is distance along the camera's
 * forward axis both ways, so WorldToScreenPoint's result can be fed to ScreenToWorldPoint. The way
 * back divides by the viewport's size, which must not be zero.
 */
#include "platform/render/camera_projection.h"

#include "platform/math/mat4.h"
#include "platform/render/render_batches.h"

namespace sg {

namespace {

struct PixelViewport {
  float x, y, width, height;
};

PixelViewport ViewportPixels(const CameraPass& pass, Vec2 framebuffer) {
  return {pass.viewport.x * framebuffer.x, pass.viewport.y * framebuffer.y,
          pass.viewport.width * framebuffer.x, pass.viewport.height * framebuffer.y};
}

// The world point at normalized device coordinates (x, y) on the plane `distance` in front.
Vec3 UnprojectAtDistance(const CameraPass& pass, float ndcX, float ndcY, float distance) {
  const CameraFrame camera = CameraFrameOf(pass);
  const Mat4 inverse = (pass.projection * pass.view).Inverse();
  // Two points on the line under the pixel, then the one at the wanted distance.
  const Vec3 nearPoint = inverse.TransformPoint({ndcX, ndcY, -1});
  const Vec3 farPoint = inverse.TransformPoint({ndcX, ndcY, 1});
  const Vec3 along = farPoint - nearPoint;
  const float nearDepth = Vec3::Dot(nearPoint - camera.position, camera.forward);
  const float step = Vec3::Dot(along, camera.forward);
  // A line at right angles to the forward axis never changes depth, so the near point stands in.
  if (step == 0)
    return nearPoint;
  // With near depth 1, step 99 and distance 10, the point lies 9/99 of the way along.
  return nearPoint + along * ((distance - nearDepth) / step);
}

}  // namespace

Vec3 WorldToScreenPoint(const CameraPass& pass, Vec2 framebuffer, Vec3 world) {
  const PixelViewport v = ViewportPixels(pass, framebuffer);
  const Vec4 clip = (pass.projection * pass.view) * Vec4{world.x, world.y, world.z, 1};
  // A point level with the camera has w 0; a tiny value avoids dividing by zero.
  const float w = clip.w != 0 ? clip.w : 1e-6f;
  const CameraFrame camera = CameraFrameOf(pass);
  return {v.x + (clip.x / w * 0.5f + 0.5f) * v.width, v.y + (clip.y / w * 0.5f + 0.5f) * v.height,
          Vec3::Dot(world - camera.position, camera.forward)};
}

Vec3 ScreenToWorldPoint(const CameraPass& pass, Vec2 framebuffer, Vec3 screen) {
  const PixelViewport v = ViewportPixels(pass, framebuffer);
  // Pixel 600 of a viewport 800 wide starting at 0 becomes 0.5.
  const float ndcX = (screen.x - v.x) / v.width * 2 - 1;
  const float ndcY = (screen.y - v.y) / v.height * 2 - 1;
  return UnprojectAtDistance(pass, ndcX, ndcY, screen.z);
}

ScreenRay ScreenPointToRay(const CameraPass& pass, Vec2 framebuffer, Vec2 screen) {
  const PixelViewport v = ViewportPixels(pass, framebuffer);
  const float ndcX = (screen.x - v.x) / v.width * 2 - 1;
  const float ndcY = (screen.y - v.y) / v.height * 2 - 1;
  const Mat4 inverse = (pass.projection * pass.view).Inverse();
  const Vec3 nearPoint = inverse.TransformPoint({ndcX, ndcY, -1});
  const Vec3 farPoint = inverse.TransformPoint({ndcX, ndcY, 1});
  // Taking both ends from the inverse gives parallel rays for an orthographic pass and spreading
  // ones for perspective.
  return {nearPoint, (farPoint - nearPoint).Normalized()};
}

}  // namespace sg
