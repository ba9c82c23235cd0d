/*
 * Draws quads as instances of a four-vertex strip, with one program per shape variant and a
 * texture that mirrors the font atlas. SyncAtlas copies changed atlas pixels to the GPU and Upload
 * refills the instance buffer; both must run before the draws that rely on them. Begin keeps the
 * camera and binds the atlas, and Draw switches program only when the variant changes, so no other
 * program may be bound between a Begin and its draws.
 */
#include "platform/render/gpu_quad_pipeline.h"

#include <cstddef>
#include <string>

#include "platform/render/gl_program.h"
#include "platform/render/shader_sources.h"

namespace sg {

namespace {

struct Attribute {
  GLint size;
  size_t offset;
};

// The position in this table is the attribute location, so its order must match the vertex
// shader's inputs. Both the setup in Init and the pointers in Draw walk it.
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
  for (const Program& p : programs_)
    glDeleteProgram(p.id);
}

bool GpuQuadPipeline::Init(std::string* error) {
  for (int v = 0; v < kQuadVariantCount; ++v) {
    // GLSL wants the version line first, so the shared source cannot carry its own; the define
    // after it makes variant v compile with SHAPES equal to v.
    const std::string fragment =
        "#version 330 core\n#define SHAPES " + std::to_string(v) + "\n" + shaders::kQuadFragment;
    const GLuint id = BuildGlProgram("quad", shaders::kQuadVertex, fragment.c_str(), error);
    if (!id)
      return false;
    programs_[v].id = id;
    programs_[v].viewProj = glGetUniformLocation(id, "u_viewProj");
    // Uniform calls act on the program in use, so each variant is selected before its constants
    // are set. They stay with the program and need no resending.
    glUseProgram(id);
    glUniform1i(glGetUniformLocation(id, "u_atlas"), 0);
    glUniform1f(glGetUniformLocation(id, "u_atlasSize"), static_cast<float>(FontAtlas::kAtlasSize));
    glUniform1f(glGetUniformLocation(id, "u_pixelDistScale"), FontAtlas::kPixelDistScale);
  }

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
  // A null pointer reserves the storage without filling it; the pixels come from SyncAtlas.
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
  // The source pointer is the start of the whole atlas, so the row length and skips pick out the
  // rectangle: x = 8, y = 2 starts reading at byte 2 * kAtlasSize + 8, one byte per pixel.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, FontAtlas::kAtlasSize);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, r.x);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, r.y);
  glTexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y, r.width, r.height, GL_RED, GL_UNSIGNED_BYTE,
                  atlas.pixels());
  // Unpack settings belong to the context, and left in place they would skew later texture
  // uploads.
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
  viewProjection_ = viewProjection;
  // No variant matches -1, so the first Draw selects a program and sends the new camera, even if
  // it uses the same variant as the last pass.
  current_ = -1;
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlas_);
}

void GpuQuadPipeline::Draw(const BatchCommand& command) {
  if (current_ != command.variant) {
    current_ = command.variant;
    const Program& program = programs_[current_];
    glUseProgram(program.id);
    glUniformMatrix4fv(program.viewProj, 1, GL_FALSE, viewProjection_.data());
  }
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  const size_t base = static_cast<size_t>(command.first) * sizeof(QuadInstanceData);
  // The pointers move to the command's first instance, as GL 3.3 draws have no base instance. They
  // read the buffer bound just above.
  for (GLuint a = 0; a < std::size(kAttributes); ++a) {
    glVertexAttribPointer(a, kAttributes[a].size, GL_FLOAT, GL_FALSE, sizeof(QuadInstanceData),
                          BufferOffset(base + kAttributes[a].offset));
  }
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, command.count);
}

}  // namespace sg
