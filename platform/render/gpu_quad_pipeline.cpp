#include "platform/render/gpu_quad_pipeline.h"

#include <cstddef>

#include "platform/render/gl_program.h"
#include "platform/render/shader_sources.h"

namespace sg {

namespace {

const void* Offset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);
}

struct Attribute {
  GLint size;
  size_t offset;
};

constexpr Attribute kAttributes[] = {
    {3, offsetof(QuadInstanceData, center)},       {3, offsetof(QuadInstanceData, axisX)},
    {3, offsetof(QuadInstanceData, axisY)},        {4, offsetof(QuadInstanceData, color)},
    {4, offsetof(QuadInstanceData, outlineColor)}, {4, offsetof(QuadInstanceData, params)},
    {4, offsetof(QuadInstanceData, fill)},         {4, offsetof(QuadInstanceData, uv)},
    {4, offsetof(QuadInstanceData, clip)},
};

}  // namespace

GpuQuadPipeline::~GpuQuadPipeline() {
  glDeleteTextures(1, &atlas_);
  glDeleteBuffers(1, &instances_);
  glDeleteVertexArrays(1, &vao_);
  glDeleteProgram(program_);
}

bool GpuQuadPipeline::Init(std::string* error) {
  program_ = BuildGlProgram("quad", shaders::kQuadVertex, shaders::kQuadFragment, error);
  if (!program_)
    return false;
  viewProj_ = glGetUniformLocation(program_, "u_viewProj");
  glUseProgram(program_);
  glUniform1i(glGetUniformLocation(program_, "u_atlas"), 0);
  glUniform1f(glGetUniformLocation(program_, "u_atlasSize"),
              static_cast<float>(FontAtlas::kAtlasSize));
  glUniform1f(glGetUniformLocation(program_, "u_pixelDistScale"), FontAtlas::kPixelDistScale);

  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &instances_);
  glBindVertexArray(vao_);
  for (GLuint a = 0; a < std::size(kAttributes); ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
  glBindVertexArray(0);

  glGenTextures(1, &atlas_);
  glBindTexture(GL_TEXTURE_2D, atlas_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, FontAtlas::kAtlasSize, FontAtlas::kAtlasSize, 0, GL_RED,
               GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return true;
}

void GpuQuadPipeline::SyncAtlas(FontAtlas& atlas) {
  const AtlasDirtyRect r = atlas.TakeDirtyRect();
  if (r.empty())
    return;
  glBindTexture(GL_TEXTURE_2D, atlas_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, FontAtlas::kAtlasSize);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, r.x);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, r.y);
  glTexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y, r.width, r.height, GL_RED, GL_UNSIGNED_BYTE,
                  atlas.pixels().data());
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
}

void GpuQuadPipeline::Upload(const std::vector<QuadInstanceData>& instances) {
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  glBufferData(GL_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(instances.size() * sizeof(QuadInstanceData)),
               instances.data(), GL_STREAM_DRAW);
}

void GpuQuadPipeline::Begin(const Mat4& viewProjection) {
  glUseProgram(program_);
  glUniformMatrix4fv(viewProj_, 1, GL_FALSE, viewProjection.data());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlas_);
}

void GpuQuadPipeline::Draw(const BatchCommand& command) {
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  const size_t base = static_cast<size_t>(command.first) * sizeof(QuadInstanceData);
  for (GLuint a = 0; a < std::size(kAttributes); ++a) {
    glVertexAttribPointer(a, kAttributes[a].size, GL_FLOAT, GL_FALSE, sizeof(QuadInstanceData),
                          Offset(base + kAttributes[a].offset));
  }
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, command.count);
}

}  // namespace sg
