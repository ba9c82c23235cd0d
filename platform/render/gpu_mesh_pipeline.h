#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/math/mat4.h"
#include "platform/render/draw_list.h"
#include "platform/render/gl_api.h"
#include "platform/render/render_batches.h"

namespace sg {

// The built-in meshes on the GPU and the program that draws instances of them.
class GpuMeshPipeline {
 public:
  GpuMeshPipeline() = default;
  ~GpuMeshPipeline();
  GpuMeshPipeline(const GpuMeshPipeline&) = delete;
  GpuMeshPipeline& operator=(const GpuMeshPipeline&) = delete;

  bool Init(std::string* error);
  void Upload(const std::vector<MeshInstanceData>& instances);
  // Binds the program with the pass's camera and the frame's light.
  void Begin(const Mat4& viewProjection, const DirectionalLight& light);
  // Returns the number of triangles drawn.
  int Draw(const BatchCommand& command);

 private:
  struct Mesh {
    GLuint vao = 0, vertices = 0, indices = 0;
    GLsizei indexCount = 0;
  };
  std::array<std::array<Mesh, kMeshLodCount>, kPrimitiveMeshCount> meshes_{};
  GLuint program_ = 0;
  GLuint instances_ = 0;
  GLint viewProj_ = -1, toLight_ = -1, lightColor_ = -1, sky_ = -1, ground_ = -1;
};

}  // namespace sg
