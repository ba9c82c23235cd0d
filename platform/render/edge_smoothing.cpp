/*
 * Owns an off-screen framebuffer that a scene is drawn into, and the shader program that filters
 * it back into an output. Init has to succeed before ResolveInto, which draws with the program and
 * vertex array it makes. Begin binds the target and builds it anew only when the size differs or
 * none exists. CopyFrom and ResolveInto rely on the size and handles Begin stored, so both come
 * after a Begin that returned true.
 */
#include "platform/render/edge_smoothing.h"

#include <algorithm>

#include "platform/render/gl_program.h"
#include "platform/render/shader_sources.h"

namespace sg {

EdgeSmoothing::~EdgeSmoothing() {
  // GL ignores deletes of name 0, so this also works when Init or Begin never ran. The GL context
  // must still be current.
  Release();
  glDeleteVertexArrays(1, &vao_);
  glDeleteProgram(program_);
}

bool EdgeSmoothing::Init(std::string* error) {
  program_ = BuildGlProgram("edge smoothing", shaders::kEdgeSmoothingVertex,
                            shaders::kEdgeSmoothingFragment, error);
  if (!program_)
    return false;
  scene_ = glGetUniformLocation(program_, "u_scene");
  texel_ = glGetUniformLocation(program_, "u_texel");
  glGenVertexArrays(1, &vao_);  // the core profile draws nothing without one
  return true;
}

void EdgeSmoothing::Release() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &color_);
  glDeleteRenderbuffers(1, &depth_);
  // With names and size at zero, a second Release does nothing and the next Begin rebuilds.
  framebuffer_ = color_ = depth_ = 0;
  width_ = height_ = 0;
}

bool EdgeSmoothing::Begin(int width, int height) {
  if (width != width_ || height != height_ || framebuffer_ == 0) {
    Release();
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Bilinear: the half-pixel reads average neighbours.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // The filter reads beside each pixel; clamping keeps reads past the border from wrapping to
    // the opposite side.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      Release();
      return false;
    }
    width_ = width;
    height_ = height;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  return true;
}

void EdgeSmoothing::CopyFrom(GLuint output, int x, int y, int width, int height) {
  // Clamps corners instead of the size, so the visible part stays in place: x = -10 with width 50
  // copies columns 0 to 40.
  const int x0 = std::clamp(x, 0, width_), y0 = std::clamp(y, 0, height_);
  const int x1 = std::clamp(x + width, 0, width_), y1 = std::clamp(y + height, 0, height_);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, output);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
  glBlitFramebuffer(x0, y0, x1, y1, x0, y0, x1, y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void EdgeSmoothing::ResolveInto(GLuint output) {
  glBindFramebuffer(GL_FRAMEBUFFER, output);
  glViewport(0, 0, width_, height_);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glUseProgram(program_);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, color_);
  glUniform1i(scene_, 0);
  glUniform2f(texel_, 1.0f / float(width_), 1.0f / float(height_));
  glBindVertexArray(vao_);
  // No vertex buffer: the shader turns ids 0, 1 and 2 into (-1,-1), (3,-1) and (-1,3), which
  // covers the screen.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace sg
