#include "platform/render/window_coordinates.h"

#include <algorithm>

namespace sg {

Vec2 MousePointToPixels(float x, float y, int windowWidth, int windowHeight, int pixelWidth,
                        int pixelHeight) {
  const float sx = static_cast<float>(pixelWidth) / static_cast<float>(std::max(windowWidth, 1));
  const float sy = static_cast<float>(pixelHeight) / static_cast<float>(std::max(windowHeight, 1));
  // The top row of points becomes the top row of pixels, pixelHeight - 1.
  return {x * sx, static_cast<float>(pixelHeight) - (y + 1) * sy};
}

Vec2 TouchPointToPixels(float fractionX, float fractionY, int pixelWidth, int pixelHeight) {
  return {fractionX * static_cast<float>(pixelWidth),
          (1 - fractionY) * static_cast<float>(pixelHeight)};
}

PointRect ResizedAboutCentre(const PointRect& old, int width, int height, const PointRect& screen) {
  PointRect out{old.x + (old.width - width) / 2, old.y + (old.height - height) / 2, width, height};
  // The far edges first, then the near ones: a window larger than the screen keeps its top-left
  // corner (and its title bar) in view.
  out.x = std::max(std::min(out.x, screen.x + screen.width - width), screen.x);
  out.y = std::max(std::min(out.y, screen.y + screen.height - height), screen.y);
  return out;
}

}  // namespace sg
