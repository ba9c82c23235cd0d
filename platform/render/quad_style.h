#pragma once

#include <cstdint>

#include "platform/math/color.h"

namespace sg {

// What a quad draws. Shapes are signed-distance functions evaluated per pixel, so every edge is
// anti-aliased at any size. Shapes fill the quad (the circle becomes an ellipse in a non-square
// quad); icons and the star keep their proportions inside the largest centred square.
enum class QuadShape : uint8_t {
  kRect,
  kRoundedRect,  // corner radius from QuadStyle::cornerRadius
  kCircle,
  kRing,      // band width from QuadStyle::thickness
  kTriangle,  // apex at the top centre, base along the bottom edge
  kArrow,     // pointing to +x
  kStar,      // five points, one pointing up
  kGlyph,     // a text glyph from the font atlas (QuadStyle::uv)
  kIconPlay,
  kIconPause,
  kIconBack,  // arrow pointing to -x
  kIconHome,
  kIconGear,
  kIconLock,
  kIconSpeakerOn,
  kIconSpeakerOff,
  kIconTrophy,
  kIconPerson,
  kIconCheck,
  kIconClose,
  kIconRestart,
  kIconHeart,
  kIconCoin,
};

// The fill of an image, as a progress bar or a radial timer shows it.
enum class FillMethod : uint8_t { kNone, kHorizontal, kVertical, kRadial360 };

// Where the filled part starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
// Radial 360: 0 bottom, 1 right, 2 top, 3 left.
using FillOrigin = uint8_t;

// Look of a sprite, UI quad or particle. Lengths (cornerRadius, thickness, outlineWidth) are in
// the quad's own units: world units for sprites, pixels for UI.
struct QuadStyle {
  QuadShape shape = QuadShape::kRect;
  Color color = Color::White();  // straight alpha
  float cornerRadius = 0;
  float thickness = 0;     // ring band; 0 means a quarter of the radius
  float outlineWidth = 0;  // drawn inside the edge; 0 for none
  Color outlineColor = Color::Black();
  FillMethod fill = FillMethod::kNone;
  float fillAmount = 1;  // 0..1
  FillOrigin fillOrigin = 0;
  bool fillClockwise = true;
  // kGlyph only: the glyph's rectangle in the font atlas, v0 at the bitmap's top row.
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;

  bool operator==(const QuadStyle&) const = default;
};

}  // namespace sg
