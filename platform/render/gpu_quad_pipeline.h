#pragma once

#include <string>
#include <vector>

#include "platform/math/mat4.h"
#include "platform/render/font_atlas.h"
#include "platform/render/gl_api.h"
#include "platform/render/render_batches.h"

namespace sg {

// The program that draws signed-distance quads, and the glyph atlas texture they sample.
class GpuQuadPipeline {
 public:
  GpuQuadPipeline() = default;
  ~GpuQuadPipeline();
  GpuQuadPipeline(const GpuQuadPipeline&) = delete;
  GpuQuadPipeline& operator=(const GpuQuadPipeline&) = delete;

  bool Init(std::string* error);
  // Copies the glyphs rasterized since the last call into the texture.
  void SyncAtlas(FontAtlas& atlas);
  void Upload(const std::vector<QuadInstanceData>& instances);
  void Begin(const Mat4& viewProjection);
  // Switches to the command's program variant when needed.
  void Draw(const BatchCommand& command);

 private:
  struct Program {
    GLuint id = 0;
    GLint viewProj = -1;
  };
  Program programs_[kQuadVariantCount];
  int current_ = -1;
  Mat4 viewProjection_;
  GLuint vao_ = 0;
  GLuint instances_ = 0;
  GLuint atlas_ = 0;
};

}  // namespace sg
