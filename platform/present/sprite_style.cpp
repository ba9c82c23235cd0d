/*
 * Turns a sprite description into the style a quad is drawn with. StyleForSprite picks the shape
 * and converts fractions into lengths for the given size, and IconShape looks up icon names in a
 * fixed table.
 */
#include "platform/present/sprite_style.h"

#include <algorithm>
#include <cmath>

namespace sg {

namespace {

struct IconName {
  std::string_view name;
  QuadShape shape;
};

// Several names may share one shape, as gear and settings do. The first match wins, so a repeated
// name further down would have no effect.
constexpr IconName kIcons[] = {
    {"play", QuadShape::kIconPlay},       {"pause", QuadShape::kIconPause},
    {"back", QuadShape::kIconBack},       {"home", QuadShape::kIconHome},
    {"gear", QuadShape::kIconGear},       {"settings", QuadShape::kIconGear},
    {"lock", QuadShape::kIconLock},       {"speaker", QuadShape::kIconSpeakerOn},
    {"sound", QuadShape::kIconSpeakerOn}, {"mute", QuadShape::kIconSpeakerOff},
    {"trophy", QuadShape::kIconTrophy},   {"person", QuadShape::kIconPerson},
    {"check", QuadShape::kIconCheck},     {"close", QuadShape::kIconClose},
    {"restart", QuadShape::kIconRestart}, {"heart", QuadShape::kIconHeart},
    {"coin", QuadShape::kIconCoin},       {"star", QuadShape::kStar},
    {"ball", QuadShape::kCircle},         {"car", QuadShape::kIconCar},
    {"arrow", QuadShape::kArrow},         {"tank", QuadShape::kIconTank},
    {"soccer", QuadShape::kIconSoccer},   {"flag", QuadShape::kIconFlag},
    {"runner", QuadShape::kIconRunner},   {"city", QuadShape::kIconCity},
    {"rugby", QuadShape::kIconRugby},
};

}  // namespace

// The match is exact, including case; a name not in the table falls back to a plain circle.
QuadShape IconShape(std::string_view icon) {
  for (const IconName& i : kIcons) {
    if (i.name == icon)
      return i.shape;
  }
  return QuadShape::kCircle;
}

QuadStyle StyleForSprite(const Sprite& sprite, Color color, Vec2 size) {
  QuadStyle style;
  style.color = color;
  // Fractions refer to the shorter side, so corners stay circular on long shapes. Absolute values
  // let a mirrored size work as well.
  const float shorter = std::min(std::fabs(size.x), std::fabs(size.y));
  switch (sprite.shape) {
    case SpriteShape::kRect:
      style.shape = QuadShape::kRect;
      break;
    case SpriteShape::kRoundedRect:
      style.shape = QuadShape::kRoundedRect;
      // On 200 by 80, a radius of 0.25 gives 20; the limit of 0.5 gives 40, which makes the short
      // ends fully round.
      style.cornerRadius = std::clamp(sprite.cornerRadius, 0.0f, 0.5f) * shorter;
      break;
    case SpriteShape::kCircle:
      style.shape = QuadShape::kCircle;
      break;
    case SpriteShape::kRing:
      style.shape = QuadShape::kRing;
      // Thickness is a fraction of the ring's radius: 0.25 on an 80 by 80 ring gives 10. Negative
      // values become 0, and there is no upper limit here.
      style.thickness = std::max(0.0f, sprite.thickness) * shorter * 0.5f;
      break;
    case SpriteShape::kTriangle:
      style.shape = QuadShape::kTriangle;
      break;
    case SpriteShape::kArrow:
      style.shape = QuadShape::kArrow;
      break;
    case SpriteShape::kStar:
      style.shape = QuadShape::kStar;
      break;
    case SpriteShape::kIcon:
      style.shape = IconShape(sprite.icon);
      break;
  }
  return style;
}

}  // namespace sg
