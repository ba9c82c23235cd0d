/*
 * Owns the OpenGL objects of an image drawn without a window. Create and Resize settle the size
 * and then run Build, which expects its handles to be zero; Release frees them and zeroes them
 * again. With multisampling a second, single-sampled framebuffer exists because pixels cannot be
 * read straight from a multisampled one, so Read blits into it first.
 */
#include "platform/render/offscreen_target.h"

#include <algorithm>

#include "platform/render/framebuffer_readback.h"
#include "platform/render/gl_api.h"

namespace sg {

// The size is raised to at least 1 x 1. error must point to a string, as Build writes through it
// on failure.
std::unique_ptr<OffscreenTarget> OffscreenTarget::Create(int width, int height, int samples,
                                                         std::string* error) {
  // The constructor is private, so std::make_unique could not call it.
  std::unique_ptr<OffscreenTarget> target(new OffscreenTarget());
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // 0 stands for single-sampled, for requests of 0 and 1 alike. With a driver limit of 4, a
  // request for 8 gives 4.
  target->samples_ = samples > 1 ? std::min(samples, static_cast<int>(maxSamples)) : 0;
  target->width_ = std::max(1, width);
  target->height_ = std::max(1, height);
  // On failure the unique_ptr destroys the target, and its destructor frees whatever Build had
  // created.
  if (!target->Build(error))
    return nullptr;
  return target;
}

OffscreenTarget::~OffscreenTarget() {
  Release();
}

// Compares the clamped sizes, so 0 x 0 asked of a 1 x 1 target changes nothing. A real change
// discards the pixels, keeps the sample count and leaves the new framebuffer bound.
bool OffscreenTarget::Resize(int width, int height, std::string* error) {
  if (std::max(1, width) == width_ && std::max(1, height) == height_)
    return true;
  Release();
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  return Build(error);
}

namespace {

// The caller owns the returned renderbuffer, which stays bound to GL_RENDERBUFFER.
GLuint MakeRenderbuffer(GLenum format, int samples, int width, int height) {
  GLuint id = 0;
  glGenRenderbuffers(1, &id);
  glBindRenderbuffer(GL_RENDERBUFFER, id);
  if (samples > 1) {
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
  } else {
    glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
  }
  return id;
}

}  // namespace

bool OffscreenTarget::Build(std::string* error) {
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  color_ = MakeRenderbuffer(GL_RGBA8, samples_, width_, height_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  // Must have the sample count of the colour buffer, or the framebuffer is incomplete.
  depth_ = MakeRenderbuffer(GL_DEPTH24_STENCIL8, samples_, width_, height_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    *error = "offscreen framebuffer is incomplete";
    return false;
  }
  // The resolve side has colour but no depth, since the blit in Read copies colour alone.
  if (samples_ > 1) {
    glGenFramebuffers(1, &resolveFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer_);
    resolveColor_ = MakeRenderbuffer(GL_RGBA8, 0, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      *error = "offscreen resolve framebuffer is incomplete";
      return false;
    }
  }
  // The multisampled path leaves the resolve framebuffer bound, so the drawing one is bound again.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  return true;
}

// OpenGL ignores the name 0 when deleting, so this also works after a partial Build or a second
// call.
void OffscreenTarget::Release() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteFramebuffers(1, &resolveFramebuffer_);
  glDeleteRenderbuffers(1, &color_);
  glDeleteRenderbuffers(1, &depth_);
  glDeleteRenderbuffers(1, &resolveColor_);
  framebuffer_ = resolveFramebuffer_ = color_ = depth_ = resolveColor_ = 0;
}

void OffscreenTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

// Remembers the draw binding because the last call binds both the read and the draw side to it.
void OffscreenTarget::CopyToBound() const {
  GLint target = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  // A multisampled source needs equal source and destination rectangles; the blit then resolves
  // it.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
}

PixelImage OffscreenTarget::Read() const {
  if (samples_ > 1) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer_);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFramebuffer_);
  } else {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  }
  PixelImage image = ReadFramebuffer(width_, height_);
  // Puts both bindings back on the drawing framebuffer, so drawing can go on after a read.
  Bind();
  return image;
}

}  // namespace sg
