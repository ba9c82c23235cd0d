/*
 * Draws scene depth as the light sees it into a texture, and works out the matrix that fits the
 * light's view around the camera's. `Init` has to succeed before the first `Begin`. `Begin` and
 * `End` bracket the caster draws: one stores the framebuffer and viewport it finds, the other puts
 * them back. The test and the matrix are static and touch no GL state, so they can run before the
 * map is bound.
 */
#include "platform/render/shadow_map.h"

#include <algorithm>
#include <array>

#include "platform/math/quat.h"
#include "platform/render/render_batches.h"

namespace sg {

ShadowMap::~ShadowMap() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &texture_);
}

bool ShadowMap::Init(int size, std::string* error) {
  size_ = size;
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  // Linear filtering of a comparison texture gives four-tap percentage-closer filtering.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
  const float lit[] = {1, 1, 1, 1};  // outside the map nothing is in shadow
  glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, lit);
  // A shadow sampler then returns the result of reference <= stored depth instead of the depth
  // itself, and the border depth of 1 passes for references up to 1.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindTexture(GL_TEXTURE_2D, 0);

  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  // There is no colour attachment, and a draw or read buffer naming one would make the framebuffer
  // incomplete.
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete && error)
    *error = "shadow map framebuffer is incomplete";
  return complete;
}

void ShadowMap::Begin() {
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer_);
  glGetIntegerv(GL_VIEWPORT, previousViewport_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_, size_);
  // With the scissor test on, the clear below is cut to this box, so it has to span the map.
  glScissor(0, 0, size_, size_);
  // Clearing obeys the depth mask: with writes off, the last frame's depths would stay.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  // The slope-scaled offset keeps faces free of acne; the caller picks the faces that cast.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2.0f, 4.0f);
}

void ShadowMap::End() {
  // The depth, blend, cull and scissor settings stay as `Begin` left them, so whatever draws next
  // must set its own.
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previousFramebuffer_));
  glViewport(previousViewport_[0], previousViewport_[1], previousViewport_[2],
             previousViewport_[3]);
}

bool ShadowMap::WantsShadows(const CameraPass& pass, const DirectionalLight& light) {
  return light.shadows && light.shadowDistance > 0 && pass.cullingMask != 0 &&
         !CameraFrameOf(pass).orthographic;
}

Mat4 ShadowMap::LightViewProjection(const CameraPass& pass, const DirectionalLight& light) {
  const CameraFrame camera = CameraFrameOf(pass);
  const Mat4 inverse = (pass.projection * pass.view).Inverse();
  std::array<Vec3, 8> corners;
  for (int i = 0; i < 4; ++i) {
    // Bits 0 and 1 of `i` pick the corner: i = 2 gives x = -1, y = 1.
    const float x = i & 1 ? 1.0f : -1.0f, y = i & 2 ? 1.0f : -1.0f;
    const Vec3 nearPoint = inverse.TransformPoint({x, y, -1});
    const Vec3 farPoint = inverse.TransformPoint({x, y, 1});
    const float nearDepth = Vec3::Dot(nearPoint - camera.position, camera.forward);
    const float farDepth = Vec3::Dot(farPoint - camera.position, camera.forward);
    // Cuts the edge at the shadow distance: near depth 1, far depth 101 and distance 51 give t =
    // 0.5.
    const float t =
        farDepth > nearDepth
            ? std::clamp((light.shadowDistance - nearDepth) / (farDepth - nearDepth), 0.0f, 1.0f)
            : 1.0f;
    corners[size_t(i)] = nearPoint;
    corners[size_t(i + 4)] = nearPoint + (farPoint - nearPoint) * t;
  }
  // Up switches to z for a nearly vertical light, where it would be parallel to the view
  // direction.
  const Mat4 view = Mat4::View(
      {}, Quat::LookRotation(light.direction.Normalized(),
                             std::abs(light.direction.y) > 0.99f ? Vec3{0, 0, 1} : Vec3::Up()));
  Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
  for (const Vec3& c : corners) {
    const Vec3 v = view.TransformPoint(c);
    lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
    hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
  }
  // Eye-space z is negative in front of the light; casters up to `kCasterReach` towards the
  // sun still reach the slice.
  constexpr float kCasterReach = 40;
  // Corners with z from -30 to -10 give near 10 - 40 = -30 and far 30; an orthographic near plane
  // may be negative.
  return Mat4::Ortho(lo.x, hi.x, lo.y, hi.y, -hi.z - kCasterReach, -lo.z) * view;
}

}  // namespace sg
