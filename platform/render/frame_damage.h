#pragma once

#include <optional>

#include "platform/render/draw_list.h"

namespace sg {

// A rectangle of framebuffer pixels, origin bottom-left.
struct DamageRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const DamageRect&) const = default;
};

// The pixels that can differ between the frames of two draw lists at the same framebuffer size,
// when all that changed is some UI quads (a pulsing logo, a ticking counter): the box around
// those quads where they were and where they are now, rounded out to whole pixels. Null when
// anything else changed (the world, the number of UI quads), or when the box would cover most
// of the screen anyway: then the whole frame is drawn.
std::optional<DamageRect> UiDamage(const DrawList& before, const DrawList& after, int width,
                                   int height);

}  // namespace sg
