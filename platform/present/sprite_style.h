#pragma once

#include <string_view>

#include "platform/graphics/sprite.h"
#include "platform/math/color.h"
#include "platform/math/vec.h"
#include "platform/render/quad_style.h"

namespace sg {

// The renderer's shape for a named icon. Names without a pictogram of their own draw as
// something close: "ball" a circle, "star" the star, "arrow" the arrow; unknown names a circle.
QuadShape IconShape(std::string_view icon);

// How a sprite of `size` (its own units: pixels for UI, world units for sprites) looks in
// `color`: the sprite's corner radius and ring thickness are fractions of the quad, the style's
// are lengths.
QuadStyle StyleForSprite(const Sprite& sprite, Color color, Vec2 size);

}  // namespace sg
