#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/frame_damage.h"
#include "platform/render/gpu_renderer.h"
#include "platform/render/input_event.h"
#include "platform/render/offscreen_target.h"
#include "platform/render/window.h"

namespace sg {

class Engine;

// Puts an engine's frames on a window: the scene's draw list goes through the renderer into
// the window's back buffer, and Show swaps it in. The window loop and the window benchmark share
// it, so the benchmark measures what the player's machine does.
//
// A frame whose draw list equals the one on screen, at the same framebuffer size, is neither
// drawn nor swapped: the window keeps showing it. Menus that sit still then cost only the
// engine's frame and the list, while anything that moves, a button press included, changes the
// list and is drawn in the frame it happens. A window that was uncovered or resized, or a frame
// someone must read back (`mustDraw`), is always drawn.
//
// When only some UI quads and sprites changed (a pulsing logo, cars on a track under a still
// camera) only a few boxes around them are drawn again (frame_damage.h): in the window's back
// buffer when it survives swaps (software rasterizers), else in a kept framebuffer that is then
// copied whole to the window. Frames where the world moves are drawn whole, straight into the
// window.
class WindowPresenter {
 public:
  // Null with *error filled when the renderer cannot be made on this window's context.
  static std::unique_ptr<WindowPresenter> Create(Window& window, std::string* error);
  ~WindowPresenter();
  WindowPresenter(const WindowPresenter&) = delete;
  WindowPresenter& operator=(const WindowPresenter&) = delete;

  // Makes the engine's SceneRenderer draw into the window; `afterDraw` runs right after a
  // frame is drawn, before it is shown (screenshots read the back buffer there).
  void Attach(Engine& engine, std::function<void()> afterDraw = {},
              std::function<bool()> mustDraw = {});
  void Detach(Engine& engine);

  // Events that invalidate what the window shows (exposed, resized).
  void Notice(const InputEvent& event);
  // Shows the frame drawn since the last Show, if any. Returns whether it swapped.
  bool Show();
  // Draws `list` and shows it at once (the benchmark's empty frame).
  void ShowList(const DrawList& list);

  // Frames actually drawn and swapped since Create.
  int framesDrawn() const { return framesDrawn_; }
  // Of those, the frames that redrew only what changed.
  int partialFrames() const { return partialFrames_; }

 private:
  WindowPresenter(Window& window, std::unique_ptr<GpuRenderer> renderer);
  void Draw(const DrawList& list);
  // Draws only inside `parts` of the framebuffer bound.
  void RenderParts(const DrawList& list, const std::vector<DamageRect>& parts, int width,
                   int height);
  // The kept frame at the window's size; false when the driver will not make one.
  bool PrepareKeptFrame(int width, int height);

  Window& window_;
  std::unique_ptr<GpuRenderer> renderer_;
  std::function<void()> afterDraw_;
  std::function<bool()> mustDraw_;
  DrawList shown_;  // what the window shows now
  int shownWidth_ = 0, shownHeight_ = 0;
  bool stale_ = true;  // the window's picture must be drawn anew whatever the list says
  bool drawnSinceShow_ = false;
  std::unique_ptr<OffscreenTarget> kept_;
  bool keptValid_ = false;  // kept_ holds the picture of shown_
  bool keptFailed_ = false;
  int framesDrawn_ = 0;
  int partialFrames_ = 0;
};

}  // namespace sg
