/*
 * Owns the OpenGL objects for drawing lines, so it cannot be copied: two copies would delete the
 * same ids. Init must succeed before Upload, Begin or Draw is used.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/math/mat4.h"
#include "platform/render/gl_api.h"
#include "platform/render/polyline_mesh.h"
#include "platform/render/render_batches.h"

namespace sg {

// The program that draws line strips built on the CPU.
class GpuLinePipeline {
 public:
  GpuLinePipeline() = default;
  ~GpuLinePipeline();
  GpuLinePipeline(const GpuLinePipeline&) = delete;
  GpuLinePipeline& operator=(const GpuLinePipeline&) = delete;

  bool Init(std::string* error);
  void Upload(const std::vector<LineVertex>& vertices);
  void Begin(const Mat4& viewProjection);
  void Draw(const BatchCommand& command);

 private:
  GLuint program_ = 0;
  GLuint vao_ = 0;
  GLuint vertices_ = 0;
  // OpenGL silently ignores uniform writes to location -1.
  GLint viewProj_ = -1;
};

}  // namespace sg
