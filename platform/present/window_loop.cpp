#include "platform/present/window_loop.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/audio/audio_system.h"
#include "platform/engine/engine.h"
#include "platform/nav/nav_mesh.h"
#include "platform/present/frame_pacer.h"
#include "platform/present/headless_screenshot.h"
#include "platform/present/input_router.h"
#include "platform/present/screenshot_request.h"
#include "platform/present/window_presenter.h"
#include "platform/render/window.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"

namespace sg {

namespace {

constexpr int kLongSide = 960, kShortSide = 540;
// A requested resize the window system has not carried out after this many frames is given up.
constexpr int kResizeWaitFrames = 30;
constexpr int kIdleFrameRate = 60;
// The frame time of a fixed-step run (--record): the headless driver's step.
constexpr double kRecordedFrame = 1.0 / 60.0;

std::unique_ptr<Window>& OpenWindow() {
  static std::unique_ptr<Window> window;
  return window;
}

struct Size {
  int width = 0, height = 0;
};

// The window size for an orientation: the long and short side of --size, or the defaults.
Size SizeFor(ScreenOrientation orientation, const PresentOptions& options) {
  int longSide = kLongSide, shortSide = kShortSide;
  if (options.windowWidth > 0 && options.windowHeight > 0) {
    longSide = std::max(options.windowWidth, options.windowHeight);
    shortSide = std::min(options.windowWidth, options.windowHeight);
  }
  return orientation == ScreenOrientation::kPortrait ? Size{shortSide, longSide}
                                                     : Size{longSide, shortSide};
}

// Follows the scenes' orientation and keeps the engine's screen at the framebuffer size. While
// a requested resize is under way the screen keeps the requested size, so a scene that just
// turned to landscape is not handed its old portrait size for a frame.
class ScreenFollower {
 public:
  ScreenFollower(Window& window, const PresentOptions& options)
      : window_(window), options_(options) {}

  void Update(ScreenState& screen) {
    if (screen.orientationVersion != seenVersion_ || first_) {
      first_ = false;
      seenVersion_ = screen.orientationVersion;
      if (!window_.fullscreen()) {
        pending_ = SizeFor(screen.orientation, options_);
        pendingFrames_ = 0;
        if (pending_.width != window_.width() || pending_.height != window_.height())
          window_.SetSize(pending_.width, pending_.height);
      }
    }
    const bool arrived = window_.width() == pending_.width && window_.height() == pending_.height;
    if (pending_.width > 0 && (arrived || ++pendingFrames_ > kResizeWaitFrames))
      pending_ = {};
    screen.width = pending_.width > 0 ? pending_.width : window_.width();
    screen.height = pending_.width > 0 ? pending_.height : window_.height();
    screen.fullscreen = window_.fullscreen();
  }

 private:
  Window& window_;
  const PresentOptions& options_;
  int seenVersion_ = 0;
  bool first_ = true;
  Size pending_;
  int pendingFrames_ = 0;
};

// Text input is on exactly while an input field has the focus.
void FollowTextFocus(Engine& engine, Window& window, bool& textOn) {
  const auto* events = engine.FindSystem<EventSystem>();
  const bool want = events != nullptr && events->focusedField() != nullptr;
  if (want == textOn)
    return;
  textOn = want;
  if (want)
    window.StartTextInput();
  else
    window.StopTextInput();
}

}  // namespace

bool PrepareWindow(const PresentOptions& options) {
  WindowOptions wo;
  const Size size = SizeFor(ScreenOrientation::kPortrait, options);
  wo.width = size.width;
  wo.height = size.height;
  std::string error;
  OpenWindow() = Window::Open(wo, &error);
  if (!OpenWindow()) {
    std::fprintf(stderr,
                 "sevengames: cannot open a window (%s); use --headless to run without one\n",
                 error.c_str());
    return false;
  }
  AudioSystem::SetDefaultOutput(AudioOutput::kSoundCard);
  // Sound is heard from the first frame: make the clips while the engine starts, off this thread.
  Clips::Library().PrepareInBackground();
  return true;
}

void RumbleGamepads(float strength, int milliseconds) {
  if (Window* window = OpenWindow().get())
    window->RumbleControllers(strength, milliseconds);
}

int RunWindowLoop(Engine& engine, const PresentOptions& options,
                  const std::function<bool(double)>& beforeFrame) {
  if (!OpenWindow() && !PrepareWindow(options))
    return -1;
  Window& window = *OpenWindow();
  std::string error;
  std::unique_ptr<WindowPresenter> presenter = WindowPresenter::Create(window, &error);
  if (!presenter) {
    std::fprintf(stderr, "sevengames: cannot draw in the window (%s); use --headless\n",
                 error.c_str());
    OpenWindow().reset();
    return -1;
  }
  // The clips the games registered since the window opened.
  Clips::Library().PrepareInBackground();
  ScreenshotRequest screenshot(options.screenshotPath, options.screenshotAt);
  presenter->Attach(
      engine,
      [&] {
        if (screenshot.DueAt(engine.time().realtime) && !screenshot.Write(window.ReadPixels()))
          std::fprintf(stderr, "sevengames: cannot write %s\n", screenshot.path().c_str());
      },
      [&] { return screenshot.DueAt(engine.time().realtime); });

  InputRouter router;
  ScreenFollower follower(window, options);
  FramePacer pacer;
  std::vector<InputEvent> events;
  bool textOn = false;
  bool closed = false;
  using Clock = std::chrono::steady_clock;
  Clock::time_point last = Clock::now();
  bool first = true;
  while (!closed) {
    events.clear();
    window.PollEvents(events);
    for (const InputEvent& e : events) {
      if (e.type == InputEventType::kQuit)
        closed = true;
      if (e.type == InputEventType::kKeyDown && !e.repeat && e.name == "F11")
        window.SetFullscreen(!window.fullscreen());
      if (e.type == InputEventType::kKeyDown && !e.repeat && e.name == "F9")
        NavMesh::SetDebugDraw(!NavMesh::debugDraw());
      presenter->Notice(e);
      router.Apply(e, engine.input());
    }
    router.Flush(engine.input());
    if (closed)
      break;
    follower.Update(engine.screen());
    FollowTextFocus(engine, window, textOn);

    const Clock::time_point now = Clock::now();
    // A recorded run steps by the headless frame, so that its replay meets the same frames.
    const double measured = std::chrono::duration<double>(now - last).count();
    const double delta = first ? 0.0 : options.fixedStep ? kRecordedFrame : measured;
    last = now;
    first = false;
    if (!beforeFrame(engine.time().realtime + delta))
      break;
    engine.RunFrame(delta);
    const bool shown = presenter->Show();
    if (engine.quitRequested)
      break;
    if (options.seconds && engine.time().realtime >= *options.seconds - 1e-9)
      break;
    // Without a frame-rate limit the swap's vsync paces the loop; a frame that showed nothing
    // new did not swap, so it is held to the idle rate instead of spinning.
    pacer.Wait(shown || engine.targetFrameRate > 0 ? engine.targetFrameRate : kIdleFrameRate);
  }
  presenter->Detach(engine);
  presenter.reset();
  OpenWindow().reset();
  if (screenshot.requested() && !screenshot.written()) {
    std::fprintf(
        stderr, "sevengames: no screenshot written to %s: %s\n", screenshot.path().c_str(),
        screenshot.error().empty() ? "the run ended before --at" : screenshot.error().c_str());
    return kScreenshotFailed;
  }
  return 0;
}

}  // namespace sg
