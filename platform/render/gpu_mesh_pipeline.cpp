/*
 * Keeps every primitive shape at every level of detail in its own static vertex array, and draws
 * instances of them from one shared buffer that Upload refills. Begin or BeginShadow selects the
 * program and its camera; the Draw calls that follow work the same for both, since the vertex
 * layout is shared. Upload must precede the draws that read its instances, and Init must have
 * succeeded before either.
 */
#include "platform/render/gpu_mesh_pipeline.h"

#include <cstddef>

#include "platform/render/gl_program.h"
#include "platform/render/shader_sources.h"

namespace sg {

namespace {
// Locations 0 and 1 hold the per-vertex position and normal; the instance data takes 2 to 7. The
// vertex shaders must use the same numbers.
constexpr GLuint kFirstInstanceAttribute = 2;
}  // namespace

// Also cleans up after an Init that stopped halfway: ids still 0 are ignored by the delete calls.
// The context must still be current.
GpuMeshPipeline::~GpuMeshPipeline() {
  for (auto& levels : meshes_) {
    for (Mesh& m : levels) {
      glDeleteVertexArrays(1, &m.vao);
      glDeleteBuffers(1, &m.vertices);
      glDeleteBuffers(1, &m.indices);
    }
  }
  glDeleteBuffers(1, &instances_);
  glDeleteProgram(program_);
  glDeleteProgram(shadowProgram_);
}

bool GpuMeshPipeline::Init(std::string* error) {
  program_ = BuildGlProgram("mesh", shaders::kMeshVertex, shaders::kMeshFragment, error);
  if (!program_)
    return false;
  viewProj_ = glGetUniformLocation(program_, "u_viewProj");
  toLight_ = glGetUniformLocation(program_, "u_toLight");
  lightColor_ = glGetUniformLocation(program_, "u_lightColor");
  sky_ = glGetUniformLocation(program_, "u_skyColor");
  ground_ = glGetUniformLocation(program_, "u_groundColor");
  lightViewProj_ = glGetUniformLocation(program_, "u_lightViewProj");
  shadowMap_ = glGetUniformLocation(program_, "u_shadowMap");
  shadowStrength_ = glGetUniformLocation(program_, "u_shadowStrength");
  cameraPos_ = glGetUniformLocation(program_, "u_cameraPos");
  fogColor_ = glGetUniformLocation(program_, "u_fogColor");
  fog_ = glGetUniformLocation(program_, "u_fog");
  shadowProgram_ =
      BuildGlProgram("shadow", shaders::kShadowVertex, shaders::kShadowFragment, error);
  if (!shadowProgram_)
    return false;
  shadowViewProj_ = glGetUniformLocation(shadowProgram_, "u_lightViewProj");

  glGenBuffers(1, &instances_);
  for (int i = 0; i < kPrimitiveMeshCount * kMeshLodCount; ++i) {
    // One counter walks all shape and level pairs: with 3 levels, i = 7 would give shape 2, level
    // 1.
    const int shape = i / kMeshLodCount, lod = i % kMeshLodCount;
    const MeshData data = BuildPrimitiveMesh(static_cast<PrimitiveMesh>(shape), lod);
    Mesh& mesh = meshes_[shape][lod];
    glGenVertexArrays(1, &mesh.vao);
    glBindVertexArray(mesh.vao);
    glGenBuffers(1, &mesh.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          BufferOffset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          BufferOffset(offsetof(MeshVertex, normal)));
    glGenBuffers(1, &mesh.indices);
    // The element buffer binding is stored in the bound vertex array, so this must happen while
    // mesh.vao is bound; Draw then needs to bind only the vertex array to get its indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    mesh.indexCount = static_cast<GLsizei>(data.indices.size());
    // Six locations: four for the model matrix columns, one for the colour, one for unlit. Divisor
    // 1 advances them once per instance instead of once per vertex. Their pointers are left to
    // Draw, because they depend on the command's range.
    for (GLuint a = kFirstInstanceAttribute; a < kFirstInstanceAttribute + 6; ++a) {
      glEnableVertexAttribArray(a);
      glVertexAttribDivisor(a, 1);
    }
  }
  // Unbound so that a later element buffer binding cannot change the last mesh.
  glBindVertexArray(0);
  return true;
}

void GpuMeshPipeline::Upload(const std::vector<MeshInstanceData>& instances) {
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  // Replaces the whole storage under the same id, so commands index into the latest upload only.
  glBufferData(GL_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstanceData)),
               instances.data(), GL_STREAM_DRAW);
}

void GpuMeshPipeline::BeginShadow(const Mat4& lightViewProjection) {
  glUseProgram(shadowProgram_);
  glUniformMatrix4fv(shadowViewProj_, 1, GL_FALSE, lightViewProjection.data());
}

void GpuMeshPipeline::Begin(const Mat4& viewProjection, const DirectionalLight& light,
                            const MeshPassLook& look) {
  glUseProgram(program_);
  const bool shadows = look.shadowTexture != 0;
  // The shadow map sits on unit 1. Unit 0 is made active again because later texture binds, such
  // as the quad pipeline's atlas sync, go to whichever unit is active and would otherwise replace
  // it.
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, look.shadowTexture);
  glActiveTexture(GL_TEXTURE0);
  glUniform1i(shadowMap_, 1);
  // Without a shadow texture the strength is sent as 0, whatever the light asks for.
  glUniform1f(shadowStrength_, shadows ? light.shadowStrength : 0.0f);
  glUniformMatrix4fv(lightViewProj_, 1, GL_FALSE, look.lightViewProjection.data());
  glUniform3f(cameraPos_, look.cameraPosition.x, look.cameraPosition.y, look.cameraPosition.z);
  glUniform3f(fogColor_, look.fogColor.r, look.fogColor.g, look.fogColor.b);
  // Fog needs the pass to ask for it, a range of positive length and a maximum above 0. Otherwise
  // the maximum is sent as 0: start 50 with end 50 turns it off even when fogMax is 0.8.
  const bool fog = look.fog && light.fogEnd > light.fogStart && light.fogMax > 0;
  glUniform3f(fog_, light.fogStart, light.fogEnd, fog ? light.fogMax : 0.0f);
  glUniformMatrix4fv(viewProj_, 1, GL_FALSE, viewProjection.data());
  // The light's direction is the way it travels, while the uniform holds the unit vector back
  // towards it.
  const Vec3 toLight = (-light.direction).Normalized();
  glUniform3f(toLight_, toLight.x, toLight.y, toLight.z);
  glUniform3f(lightColor_, light.color.r * light.intensity, light.color.g * light.intensity,
              light.color.b * light.intensity);
  glUniform3f(sky_, light.ambientSky.r, light.ambientSky.g, light.ambientSky.b);
  glUniform3f(ground_, light.ambientGround.r, light.ambientGround.g, light.ambientGround.b);
}

int GpuMeshPipeline::Draw(const BatchCommand& command) {
  const Mesh& mesh = meshes_[static_cast<int>(command.mesh)][command.lod];
  glBindVertexArray(mesh.vao);
  // The attribute pointers below take their buffer from this binding, which is not part of the
  // vertex array.
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  // GL 3.3 has no base instance, so the instance attributes are pointed at the command's range.
  const size_t base = static_cast<size_t>(command.first) * sizeof(MeshInstanceData);
  constexpr GLsizei stride = sizeof(MeshInstanceData);
  // A matrix attribute fills four consecutive locations of four floats each, so column 2 goes to
  // location 4 and starts 2 * 4 * 4 = 32 bytes into the model.
  for (GLuint column = 0; column < 4; ++column) {
    glVertexAttribPointer(
        kFirstInstanceAttribute + column, 4, GL_FLOAT, GL_FALSE, stride,
        BufferOffset(base + offsetof(MeshInstanceData, model) + column * 4 * sizeof(float)));
  }
  glVertexAttribPointer(kFirstInstanceAttribute + 4, 4, GL_FLOAT, GL_FALSE, stride,
                        BufferOffset(base + offsetof(MeshInstanceData, color)));
  glVertexAttribPointer(kFirstInstanceAttribute + 5, 1, GL_FLOAT, GL_FALSE, stride,
                        BufferOffset(base + offsetof(MeshInstanceData, unlit)));
  glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, command.count);
  // Three indices make a triangle: a mesh of 36 indices drawn 10 times counts 36 / 3 * 10 = 120.
  return mesh.indexCount / 3 * command.count;
}

}  // namespace sg
