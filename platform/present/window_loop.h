#pragma once

#include <functional>

#include "platform/present/present_options.h"

namespace sg {

class Engine;

// The game in a desktop window: SDL2 with an OpenGL 3.3 core context, the same frame loop as
// the headless driver but on the wall clock.
//
// Before the engine starts: the window opens (540 x 960, or --size) and the sound card is
// chosen, so the first scene is heard; with no display one line suggests --headless and the
// run ends.
//
// Every frame, in order:
//   1. window events: keys, text, mouse, touches and controllers become the engine's input
//      (input_router.h); closing the window ends the run; F11 toggles fullscreen;
//   2. the window follows the screen orientation the scenes asked for (portrait 540 x 960,
//      landscape 960 x 540; --size gives the long and short side); the engine's screen size is
//      set to the framebuffer size, so the UI scales through the canvases;
//   3. the script actions due by the frame's real time are applied (exactly as headless);
//   4. Engine::RunFrame with the real time since the previous frame (0 for the first; exactly
//      1/60 s while --record writes the run, see script_recorder.h); its
//      Render step draws the scene into the window (scene_renderer.h) and, when --screenshot is
//      due, reads the frame back into the PNG;
//   5. the frame is shown, unless it shows exactly what the window already does
//      (window_presenter.h); the loop sleeps to Application::targetFrameRate (vsync is on too).
// The run ends on window close, Application::Quit, the host's exit or --seconds; the runner
// then flushes the store.
int RunWindowLoop(Engine& engine, const PresentOptions& options,
                  const std::function<bool(double)>& beforeFrame);

// Opens the window ahead of the engine (see above); false when there is no display.
bool PrepareWindow(const PresentOptions& options);

// A short rumble on the gamepads, while a window is open (the settings' haptic hook).
void RumbleGamepads(float strength, int milliseconds);

}  // namespace sg
