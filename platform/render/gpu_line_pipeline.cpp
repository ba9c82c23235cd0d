/*
 * Draws triangles whose vertices arrive ready-made from the CPU. Init records the vertex layout in
 * the vertex array once, Upload replaces the contents of the buffer it points at, and Draw picks a
 * range of that buffer. Draw does not select a program, so Begin must come before it with no other
 * program bound in between.
 */
#include "platform/render/gpu_line_pipeline.h"

#include <cstddef>

#include "platform/render/gl_program.h"
#include "platform/render/shader_sources.h"

namespace sg {

// Needs the context still current; ids left at 0 by a failed Init are ignored by the delete calls.
GpuLinePipeline::~GpuLinePipeline() {
  glDeleteBuffers(1, &vertices_);
  glDeleteVertexArrays(1, &vao_);
  glDeleteProgram(program_);
}

bool GpuLinePipeline::Init(std::string* error) {
  program_ = BuildGlProgram("line", shaders::kLineVertex, shaders::kLineFragment, error);
  if (!program_)
    return false;
  viewProj_ = glGetUniformLocation(program_, "u_viewProj");
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vertices_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glEnableVertexAttribArray(0);
  // The pointer calls record the buffer bound at that moment, so vertices_ has to be bound first.
  // Upload keeps the same buffer id, which is why this layout stays valid after it reallocates the
  // storage.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(LineVertex),
                        BufferOffset(offsetof(LineVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(LineVertex),
                        BufferOffset(offsetof(LineVertex, color)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, sizeof(LineVertex),
                        BufferOffset(offsetof(LineVertex, across)));
  glBindVertexArray(0);
  return true;
}

void GpuLinePipeline::Upload(const std::vector<LineVertex>& vertices) {
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(LineVertex)),
               vertices.data(), GL_STREAM_DRAW);
}

void GpuLinePipeline::Begin(const Mat4& viewProjection) {
  glUseProgram(program_);
  glUniformMatrix4fv(viewProj_, 1, GL_FALSE, viewProjection.data());
}

void GpuLinePipeline::Draw(const BatchCommand& command) {
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, command.first, command.count);
}

}  // namespace sg
