#pragma once

#include "platform/render/image.h"

namespace sg {

// Reads the bound read framebuffer's bottom-left width x height pixels into an image. Needs a
// current OpenGL context.
PixelImage ReadFramebuffer(int width, int height);

}  // namespace sg
