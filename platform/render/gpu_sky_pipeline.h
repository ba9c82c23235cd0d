#pragma once

#include <string>

#include "platform/math/mat4.h"
#include "platform/render/draw_list.h"
#include "platform/render/gl_api.h"

namespace sg {

// Fills what the opaque meshes left empty of a perspective pass's viewport with the sky: its
// clear colour at the horizon and below, the light's zenith colour straight up. A grid of cells
// at the far plane, depth-tested, writing no depth: draw it after the opaque meshes and before
// anything see-through.
class GpuSkyPipeline {
 public:
  GpuSkyPipeline() = default;
  ~GpuSkyPipeline();
  GpuSkyPipeline(const GpuSkyPipeline&) = delete;
  GpuSkyPipeline& operator=(const GpuSkyPipeline&) = delete;

  bool Init(std::string* error);
  void Draw(const Mat4& viewProjection, Color horizon, Color zenith);

 private:
  GLuint program_ = 0, vao_ = 0;
  GLint inverseViewProj_ = -1, horizon_ = -1, zenith_ = -1, cells_ = -1;
};

// The colour straight up for a pass cleared to `horizon`: `gradient` 0 keeps the sky flat,
// 1 darkens it towards a deeper blue.
Color SkyZenithColor(Color horizon, float gradient);

}  // namespace sg
