#pragma once

#include "platform/math/color.h"
#include "platform/render/image.h"
#include "platform/ui/rect_transform.h"

namespace sg::testing {

// A rectangle shrunk by `fraction` of its size on every side.
ScreenRect Inset(const ScreenRect& r, float fraction);
// Pixel tests on a screenshot, in screen coordinates (origin bottom-left, like the UI).
bool Near(Rgba8 pixel, Color color, int tolerance);
Rgba8 PixelAt(const PixelImage& image, Vec2 point);
// Pixels of `rect` within `tolerance` (per channel) of `color`.
int CountNear(const PixelImage& image, const ScreenRect& rect, Color color, int tolerance);
// Fraction of the pixels of `rect` that differ from `reference` by more than `tolerance` in
// some channel.
float FractionDiffering(const PixelImage& image, const ScreenRect& rect, Rgba8 reference,
                        int tolerance);

}  // namespace sg::testing
