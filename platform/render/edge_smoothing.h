#pragma once

#include <string>

#include "platform/render/gl_api.h"

namespace sg {

// Smooth edges for the 3D passes without multisampling: the passes draw into this target (a
// colour texture and a depth buffer of the framebuffer's size), and `ResolveInto` copies them
// into the output through a post pass that blends across the edges it finds. Costs one
// full-screen pass instead of four samples per pixel under software rasterizers.
class EdgeSmoothing {
 public:
  EdgeSmoothing() = default;
  ~EdgeSmoothing();
  EdgeSmoothing(const EdgeSmoothing&) = delete;
  EdgeSmoothing& operator=(const EdgeSmoothing&) = delete;

  bool Init(std::string* error);
  // Makes the target the framebuffer's size and binds it. False when the driver refuses it.
  bool Begin(int width, int height);
  // Copies a rectangle of `output`'s colour (pixels, origin bottom-left) into the target and
  // leaves the target bound: a pass drawn over part of the UI starts from what the UI holds.
  void CopyFrom(GLuint output, int x, int y, int width, int height);
  // Binds `output` and draws the smoothed scene into it, within the current scissor box. Call
  // once per rectangle to copy (set the scissor first); leaves GL's blending and depth test off.
  void ResolveInto(GLuint output);

 private:
  void Release();

  GLuint program_ = 0, vao_ = 0;
  GLint scene_ = -1, texel_ = -1;
  GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace sg
