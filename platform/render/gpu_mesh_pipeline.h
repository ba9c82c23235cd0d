#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/math/mat4.h"
#include "platform/render/draw_list.h"
#include "platform/render/gl_api.h"
#include "platform/render/render_batches.h"

namespace sg {

// How a camera pass lights its meshes beyond the sun itself: the shadow map (texture 0: none),
// the camera position (rim light, fog) and the fog colour.
struct MeshPassLook {
  GLuint shadowTexture = 0;
  int shadowSize = 1;
  Mat4 lightViewProjection;
  Vec3 cameraPosition;
  Color fogColor;
  bool fog = false;
};

// The built-in meshes on the GPU, the program that draws instances of them and the depth-only
// program that draws them into the shadow map.
class GpuMeshPipeline {
 public:
  GpuMeshPipeline() = default;
  ~GpuMeshPipeline();
  GpuMeshPipeline(const GpuMeshPipeline&) = delete;
  GpuMeshPipeline& operator=(const GpuMeshPipeline&) = delete;

  bool Init(std::string* error);
  void Upload(const std::vector<MeshInstanceData>& instances);
  // Binds the program with the pass's camera and the frame's light.
  void Begin(const Mat4& viewProjection, const DirectionalLight& light, const MeshPassLook& look);
  void BeginShadow(const Mat4& lightViewProjection);
  // Returns the number of triangles drawn.
  int Draw(const BatchCommand& command);

 private:
  struct Mesh {
    GLuint vao = 0, vertices = 0, indices = 0;
    GLsizei indexCount = 0;
  };
  std::array<std::array<Mesh, kMeshLodCount>, kPrimitiveMeshCount> meshes_{};
  GLuint program_ = 0, shadowProgram_ = 0;
  GLint shadowViewProj_ = -1, lightViewProj_ = -1, shadowMap_ = -1, shadowStrength_ = -1,
        cameraPos_ = -1, fogColor_ = -1, fog_ = -1;
  GLuint instances_ = 0;
  GLint viewProj_ = -1, toLight_ = -1, lightColor_ = -1, sky_ = -1, ground_ = -1;
};

}  // namespace sg
