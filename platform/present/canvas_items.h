#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/font_atlas.h"

namespace sg {

// Appends the user interface of every enabled canvas as UI quads: canvases by sorting order
// (scene order among equals), each in hierarchy order so that later siblings cover earlier
// ones — the order the event system hit-tests in. Images keep their sprite shape or icon,
// colour, fill and outline; texts their size scaled by the canvas, alignment, wrap, bold and
// outline. Buttons darken while held and turn grey when not interactable (with everything drawn
// under them); the focused input field shows a blinking caret (`realtime` seconds drive it).
// A CameraView adds its camera's pass among the quads, at its place in that order.
void AppendCanvases(DrawList& list, FontAtlas& fonts, double realtime);

}  // namespace sg
