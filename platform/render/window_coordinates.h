#pragma once

#include "platform/math/vec.h"

namespace sg {

// SDL reports the mouse in window points from the top-left corner and touches as fractions of
// the window; the engine wants framebuffer pixels from the bottom-left corner. The window and
// framebuffer sizes differ on high-density screens.
Vec2 MousePointToPixels(float x, float y, int windowWidth, int windowHeight, int pixelWidth,
                        int pixelHeight);
Vec2 TouchPointToPixels(float fractionX, float fractionY, int pixelWidth, int pixelHeight);

// An axis-aligned rectangle in screen points, top-left corner first.
struct PointRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PointRect&) const = default;
};

// Where a window of `old` goes when it takes the size `width` x `height`: centred on its old
// centre, then moved (never shrunk) to lie inside `screen` where it fits, its top-left corner
// kept on screen where it does not.
PointRect ResizedAboutCentre(const PointRect& old, int width, int height, const PointRect& screen);

}  // namespace sg
