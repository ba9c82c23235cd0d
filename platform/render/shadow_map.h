#pragma once

#include <string>

#include "platform/math/mat4.h"
#include "platform/render/draw_list.h"
#include "platform/render/gl_api.h"

namespace sg {

// The sun's depth map for one perspective camera pass: a square depth texture seen from the
// light, fitted around the part of the camera's view within `DirectionalLight::shadowDistance`
// (plus the casters between it and the sun). Orthographic passes (the 2D games) get no shadows.
class ShadowMap {
 public:
  ShadowMap() = default;
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  bool Init(int size, std::string* error);
  // Binds the map as the target and clears it; the caller draws the casters, then `End`.
  void Begin();
  void End();
  GLuint texture() const { return texture_; }
  int size() const { return size_; }

  // The light's view-projection that covers the pass's view up to the shadow distance.
  static Mat4 LightViewProjection(const CameraPass& pass, const DirectionalLight& light);
  static bool WantsShadows(const CameraPass& pass, const DirectionalLight& light);
  // Whether the mesh is closed, so that its faces turned from the sun alone give its shadow.
  static bool CastsWithBackFaces(PrimitiveMesh mesh) {
    return mesh != PrimitiveMesh::kPlane && mesh != PrimitiveMesh::kQuad;
  }

 private:
  GLuint framebuffer_ = 0, texture_ = 0;
  int size_ = 0;
  GLint previousFramebuffer_ = 0;
  GLint previousViewport_[4] = {0, 0, 0, 0};
};

}  // namespace sg

namespace sg {

struct RenderBatches;

// The pass's opaque shadow casters (meshes with castShadows, in the pass's culling mask) as
// draw commands by mesh and winding, coarse levels of detail: a shadow needs only the
// outline.
// Casters wholly outside `lightViewProjection`'s box are left out.
void BuildShadowBatches(const DrawList& list, const CameraPass& pass,
                        const Mat4& lightViewProjection, RenderBatches& out);

}  // namespace sg
