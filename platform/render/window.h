#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/image.h"
#include "platform/render/input_event.h"

namespace sg {

struct WindowOptions {
  std::string title = "Seven Games";
  int width = 960, height = 540;
  bool resizable = true;
  // Nothing is shown: frames go to an offscreen framebuffer of the window's size, so headless
  // runs can render screenshots. Works without a display too (SDL's offscreen driver).
  bool hidden = false;
  bool vsync = true;
  // 0 or 1 for none; falls back to none when the driver refuses. None by default: every 2D
  // and UI edge is anti-aliased by its distance field, and on a software rasterizer
  // multisampling doubles the cost of filling the screen and adds tens of megabytes.
  int msaaSamples = 0;
};

// The desktop window with its OpenGL 3.3 core context, and the source of input events. One per
// program; its context is current on the thread that opened it.
class Window {
 public:
  // Returns null and a readable reason in *error when there is no display to show a window
  // on, or no OpenGL 3.3 core context can be made. Never aborts.
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Framebuffer size in pixels.
  int width() const;
  int height() const;
  bool hidden() const;

  // Portrait 540 x 960 or landscape 960 x 540 when the orientation switches.
  void SetSize(int width, int height);
  void SetFullscreen(bool on);
  bool fullscreen() const;
  // Returns false when the driver cannot change the swap interval.
  bool SetVsync(bool on);
  void SetTitle(const std::string& title);
  // Text input events arrive only between these calls (input fields).
  void StartTextInput();
  void StopTextInput();

  // Binds the framebuffer a frame is drawn into; call before drawing each frame.
  void BeginFrame();
  // Shows the frame (hidden windows: finishes it).
  void Swap();
  // The frame drawn since BeginFrame; read it before Swap.
  PixelImage ReadPixels();
  // Whether the frame drawn before the last Swap is still in the back buffer after it, so a
  // frame can be drawn by redrawing only what changed. Software rasterizers that copy the back
  // buffer to the screen keep it; checked once, when the window opens (one blank frame).
  bool keepsBackBuffer() const;

  // A short rumble on every connected controller that has a motor (strength 0..1).
  void RumbleControllers(float strength, int milliseconds);

  // Appends every event that arrived since the last call.
  void PollEvents(std::vector<InputEvent>& out);

 private:
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace sg
