/*
 * Counts and compares screenshot pixels against expected colours, channel by channel and ignoring
 * alpha. Float colours pass through one rounding step before they meet the 8-bit pixels.
 */
#include "devices/present/picture_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace sg::testing {

namespace {
// Clamping first keeps out-of-range colours within 0 to 255; 0.5 becomes 127.5 and rounds to 128.
int Channel(float v) {
  return int(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}
}  // namespace

// A fraction of 0.1 leaves the middle 80% of each side; from 0.5 up nothing is left to scan.
ScreenRect Inset(const ScreenRect& r, float fraction) {
  const Vec2 d = r.size() * fraction;
  return {r.min + d, r.max - d};
}

bool Near(Rgba8 p, Color c, int tolerance) {
  return std::abs(p.r - Channel(c.r)) <= tolerance && std::abs(p.g - Channel(c.g)) <= tolerance &&
         std::abs(p.b - Channel(c.b)) <= tolerance;
}

Rgba8 PixelAt(const PixelImage& image, Vec2 point) {
  return image.Pixel(int(point.x), int(point.y));
}

int CountNear(const PixelImage& image, const ScreenRect& rect, Color color, int tolerance) {
  int n = 0;
  // Edges truncate to whole pixels and the upper one is excluded, so 10.7 to 13.2 covers columns
  // 10, 11 and 12.
  for (int y = int(rect.min.y); y < int(rect.max.y); ++y) {
    for (int x = int(rect.min.x); x < int(rect.max.x); ++x)
      n += Near(image.Pixel(x, y), color, tolerance) ? 1 : 0;
  }
  return n;
}

float FractionDiffering(const PixelImage& image, const ScreenRect& rect, Rgba8 reference,
                        int tolerance) {
  int differing = 0, total = 0;
  for (int y = int(rect.min.y); y < int(rect.max.y); ++y) {
    for (int x = int(rect.min.x); x < int(rect.max.x); ++x) {
      const Rgba8 p = image.Pixel(x, y);
      const bool same = std::abs(p.r - reference.r) <= tolerance &&
                        std::abs(p.g - reference.g) <= tolerance &&
                        std::abs(p.b - reference.b) <= tolerance;
      differing += same ? 0 : 1;
      ++total;
    }
  }
  // A rectangle holding no whole pixel yields 0 instead of dividing by zero.
  return total > 0 ? float(differing) / float(total) : 0;
}

}  // namespace sg::testing
