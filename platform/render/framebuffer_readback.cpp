/*
 * Copies framebuffer pixels into an image of four bytes per pixel and flips it in place; a width
 * or height of zero or less returns before any OpenGL call.
 */
#include "platform/render/framebuffer_readback.h"

#include <algorithm>

#include "platform/render/gl_api.h"

namespace sg {

PixelImage ReadFramebuffer(int width, int height) {
  PixelImage image;
  if (width <= 0 || height <= 0)
    return image;
  image.width = width;
  image.height = height;
  image.rgba.resize(static_cast<size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // OpenGL returns the bottom row first; images keep the top row first.
  const size_t stride = static_cast<size_t>(width) * 4;
  // Each swap places two rows, so half the height is enough: with height 5, rows 0 and 4 trade
  // places, then 1 and 3, and row 2 stays.
  for (int y = 0; y < height / 2; ++y) {
    std::swap_ranges(image.rgba.begin() + static_cast<std::ptrdiff_t>(y * stride),
                     image.rgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * stride),
                     image.rgba.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * stride));
  }
  return image;
}

}  // namespace sg
