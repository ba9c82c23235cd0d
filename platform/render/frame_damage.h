#pragma once

#include <optional>
#include <vector>

#include "platform/render/draw_list.h"

namespace sg {

// A rectangle of framebuffer pixels, origin bottom-left.
struct DamageRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const DamageRect&) const = default;
};

// The pixels that can differ between the frames of two draw lists at the same framebuffer size,
// when all that changed is some UI quads and sprites (a pulsing logo, cars on a track seen by a
// still camera) and what the camera pictures among the UI show (a figure dancing on a card): a
// few rectangles around those items where they were and where they are now, and those
// pictures, rounded out to whole pixels. Empty when nothing on the screen changed. Null when
// anything else changed (the screen's cameras, meshes or sprites they see through more than one
// pass, particles, lines, how many items there are), or when the rectangles would cover most of
// the screen anyway: then the whole frame is drawn.
std::optional<std::vector<DamageRect>> FrameDamage(const DrawList& before, const DrawList& after,
                                                   int width, int height);

}  // namespace sg
