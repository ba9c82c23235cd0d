#include "platform/render/gpu_sky_pipeline.h"

#include <algorithm>

#include "platform/render/gl_program.h"
#include "platform/render/shader_sources.h"

namespace sg {

GpuSkyPipeline::~GpuSkyPipeline() {
  glDeleteVertexArrays(1, &vao_);
  glDeleteProgram(program_);
}

bool GpuSkyPipeline::Init(std::string* error) {
  program_ = BuildGlProgram("sky", shaders::kSkyVertex, shaders::kSkyFragment, error);
  if (!program_)
    return false;
  inverseViewProj_ = glGetUniformLocation(program_, "u_inverseViewProj");
  horizon_ = glGetUniformLocation(program_, "u_horizon");
  zenith_ = glGetUniformLocation(program_, "u_zenith");
  cells_ = glGetUniformLocation(program_, "u_cells");
  glGenVertexArrays(1, &vao_);  // the core profile draws nothing without one
  return true;
}

void GpuSkyPipeline::Draw(const Mat4& viewProjection, Color horizon, Color zenith) {
  // Rows follow the gradient, which changes fastest just above the horizon; columns keep it
  // right when the camera rolls.
  constexpr int kColumns = 6, kRows = 40;
  glUseProgram(program_);
  glUniformMatrix4fv(inverseViewProj_, 1, GL_FALSE, viewProjection.Inverse().data());
  glUniform3f(horizon_, horizon.r, horizon.g, horizon.b);
  glUniform3f(zenith_, zenith.r, zenith.g, zenith.b);
  glUniform2f(cells_, float(kColumns), float(kRows));
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 6 * kColumns * kRows);
}

Color SkyZenithColor(Color horizon, float gradient) {
  const float g = std::clamp(gradient, 0.0f, 1.0f);
  // Less red and green overhead: a clear sky deepens towards its top.
  const Color deep{horizon.r * 0.55f, horizon.g * 0.72f, horizon.b * 0.96f, horizon.a};
  return Color{horizon.r + (deep.r - horizon.r) * g, horizon.g + (deep.g - horizon.g) * g,
               horizon.b + (deep.b - horizon.b) * g, horizon.a};
}

}  // namespace sg
