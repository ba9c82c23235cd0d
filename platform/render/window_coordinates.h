#pragma once

#include "platform/math/vec.h"

namespace sg {

// SDL reports the mouse in window points from the top-left corner and touches as fractions of
// the window; the engine wants framebuffer pixels from the bottom-left corner. The window and
// framebuffer sizes differ on high-density screens.
Vec2 MousePointToPixels(float x, float y, int windowWidth, int windowHeight, int pixelWidth,
                        int pixelHeight);
Vec2 TouchPointToPixels(float fractionX, float fractionY, int pixelWidth, int pixelHeight);

}  // namespace sg
