#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/font_atlas.h"

namespace demo {

struct DemoOptions {
  bool busy = false;   // hundreds of extra objects, for timing
  bool sheet = false;  // every shape and icon large, with and without outline, for inspection
};

// Fills `list` with a scene that uses every renderer feature, animated by `time` in seconds,
// for a framebuffer of width x height pixels.
void BuildDemoScene(sg::DrawList& list, sg::FontAtlas& fonts, float time, int width, int height,
                    const DemoOptions& options);

}  // namespace demo
