#pragma once

#include <functional>
#include <string_view>

#include "platform/core/engine_system.h"
#include "platform/render/draw_list.h"
#include "platform/render/font_atlas.h"

namespace sg {

// Turns the active scene into a DrawList during the frame's Render step and hands it to its
// output (the window, or a screenshot). Without an output it does nothing, so a headless run
// never pays for drawing. What goes in, in drawing order:
//   1. a pass per enabled camera (camera_passes.h), the frame's light;
//   2. every enabled world renderer, in scene order (world_items.h), and the navigation debug
//      view when it is on (nav_debug_items.h);
//   3. every canvas (canvas_items.h);
//   4. the desktop host's notices and toasts (notice_overlay.h).
// The list is built while the frame's objects are still alive (before deferred destroys and
// scene loads), from the current screen size.
class SceneRenderer final : public EngineSystem {
 public:
  using Output = std::function<void(const DrawList&)>;
  // Whether this frame is wanted at all (a screenshot waits for its time); empty: every frame.
  using Wants = std::function<bool()>;

  SceneRenderer();  // loads the default fonts

  void SetOutput(Output output, Wants wants = {}) {
    output_ = std::move(output);
    wants_ = std::move(wants);
  }
  bool hasOutput() const { return static_cast<bool>(output_); }

  // Fills `list` with what the active scene shows now.
  void Build(DrawList& list);
  FontAtlas& fonts() { return fonts_; }
  const DrawList& lastList() const { return list_; }

  void Render() override;

 private:
  FontAtlas fonts_;
  DrawList list_;
  Output output_;
  Wants wants_;
};

// Rasterizes the glyphs of `text` beside the main thread, ahead of a scene that will show it
// (a loading screen warms the next scene's text this way). Only while the frames are drawn:
// headless runs draw nothing and skip it.
void PrefetchGlyphs(std::string_view text);

}  // namespace sg
