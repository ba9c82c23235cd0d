/*
 * Opens an SDL window with an OpenGL 3.3 core context, presents frames and translates SDL events
 * into the program's input events. A hidden window draws into an offscreen target, and the
 * presence of that target is what the other methods test to choose their path. A frame runs from
 * `BeginFrame` through drawing to `Swap`, with `ReadPixels` before the swap unless the back buffer
 * is known to survive it. Positions leave here in framebuffer pixels, while SDL's window calls
 * work in window units. Everything needs the context current on the calling thread.
 */
#include "platform/render/window.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include "platform/render/framebuffer_readback.h"
#include "platform/render/gl_api.h"
#include "platform/render/keep_loaded_libraries.h"
#include "platform/render/key_names.h"
#include "platform/render/offscreen_target.h"
#include "platform/render/window_coordinates.h"
#include "platform/sdl/sdl_library.h"

namespace sg {

namespace {
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

// SDL can settle on one of these drivers by itself when no display answers, and a window opened
// there would be seen by nobody.
bool IsHeadlessDriver(const char* driver) {
  return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// SDL numbers left, middle, right as 1, 2, 3, while the result is left 0, right 1, middle 2. Extra
// buttons follow on, so SDL's 4 becomes 3.
int MouseButtonIndex(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return sdlButton - 1;
  }
}
// Only software rasterizers are trusted to keep the back buffer: they draw into memory of their
// own and copy it to the window on a swap. GPU drivers may flip or discard buffers at will.
bool IsSoftwareRenderer() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (renderer == nullptr)
    return false;
  const std::string name(renderer);
  return name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos ||
         name.find("swrast") != std::string::npos;
}

// Clears to a marker colour, swaps, and looks whether the marker is still in the back buffer.
bool BackBufferSurvivesSwap(SDL_Window* window) {
  if (!IsSoftwareRenderer())
    return false;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // 12/255 comes back as exactly 12 from an eight-bit channel, and a buffer left black doesn't
  // match it.
  glClearColor(0, 0, 12 / 255.0f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  SDL_GL_SwapWindow(window);
  // Starts at zero, so a read that delivers nothing counts as not surviving.
  unsigned char pixel[4] = {0, 0, 0, 0};
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  return pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 12;
}

}  // namespace

// Owns all SDL and GL resources of the window. It is created once the subsystems are up and filled
// step by step, so an early return from `Open` releases just what exists by then.
struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::unique_ptr<OffscreenTarget> offscreen;
  std::map<SDL_JoystickID, SDL_GameController*> controllers;
  bool controllersAvailable = false;
  bool fullscreen = false;
  PointRect windowed;  // where the window was before it went full screen
  bool keepsBackBuffer = false;
  bool softwareRenderer = false;

  // Resources go in reverse order of dependence: the context before its window, the window before
  // the video subsystem. Without the explicit reset the offscreen target would outlive the
  // context, since members are destroyed after this body.
  ~Impl() {
    for (auto& [id, controller] : controllers)
      SDL_GameControllerClose(controller);
    offscreen.reset();  // needs the context
    if (context)
      SDL_GL_DeleteContext(context);
    if (window)
      SDL_DestroyWindow(window);
    if (controllersAvailable)
      SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_QuitSubSystem(kSubsystems);
  }

  // Mouse positions come in window units, which differ from pixels on scaled displays, so both
  // sizes are read afresh for each call.
  Vec2 ToPixels(float x, float y) const {
    int ww = 1, wh = 1, dw = 1, dh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    return MousePointToPixels(x, y, ww, wh, dw, dh);
  }

  // Pixels per window unit: 800 units shown on 1600 pixels give 2. The lower bound of 1 prevents a
  // division by zero.
  Vec2 Scale() const {
    int ww = 1, wh = 1, dw = 1, dh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    return {static_cast<float>(dw) / std::max(ww, 1), static_cast<float>(dh) / std::max(wh, 1)};
  }
};

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Window::~Window() = default;

namespace {

// Without a runtime folder no Wayland compositor can be reached, and SDL's attempt at one makes
// the Wayland library print a stray line: try only the other drivers then.
void SkipUnreachableWayland() {
  // A driver chosen through the environment takes precedence over the hint.
  if (std::getenv("SDL_VIDEODRIVER") != nullptr)
    return;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ec;
  // The overload with an error code returns false for a folder that can't be examined, where the
  // other would throw.
  if (runtime == nullptr || *runtime == '\0' || !std::filesystem::is_directory(runtime, ec))
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,offscreen");
}

}  // namespace

// Returns null on failure with the reason in `error`, which must not be null because the failure
// paths write through it.
std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* error) {
  std::string missing;
  // Both libraries are loaded at run time, so this has to come before the first SDL or GL call.
  if (!OpenSdl(&missing) || !OpenGl(&missing)) {
    *error = "cannot load the display libraries: " + missing;
    return nullptr;
  }
  SkipUnreachableWayland();
  if (SDL_InitSubSystem(kSubsystems) != 0) {
    *error = std::string("no display available: ") + SDL_GetError();
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  if (!options.hidden && IsHeadlessDriver(SDL_GetCurrentVideoDriver())) {
    *error =
        "no display available to show a window (is DISPLAY set?); run under xvfb-run or open "
        "a hidden window";
    return nullptr;  // Impl's destructor releases the subsystem
  }
  // Missing controller support isn't an error; the flag makes the destructor quit this subsystem
  // only if it was started.
  impl->controllersAvailable = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  // Touches arrive as touch events only; the mouse events SDL would copy from them are dropped
  // below, and mouse clicks are not turned into touches.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");

  // SDL reads these attributes when it creates the window and context, so setting them later would
  // have no effect.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  // A hidden window's own buffers aren't drawn to, so the sample count goes to the offscreen
  // target instead.
  const bool windowMsaa = !options.hidden && options.msaaSamples > 1;
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, windowMsaa ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, windowMsaa ? options.msaaSamples : 0);

  Uint32 flags = SDL_WINDOW_OPENGL | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  if (options.resizable)
    flags |= SDL_WINDOW_RESIZABLE;
  const int width = std::max(1, options.width), height = std::max(1, options.height);
  impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, width, height, flags);
  // Some displays offer no multisampled format; a window without smoothing is better than none.
  if (!impl->window && windowMsaa) {
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, width, height, flags);
  }
  if (!impl->window) {
    *error = std::string("cannot create the window: ") + SDL_GetError();
    return nullptr;
  }
  impl->context = SDL_GL_CreateContext(impl->window);
  if (!impl->context) {
    *error = std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError();
    return nullptr;
  }
  SDL_GL_MakeCurrent(impl->window, impl->context);
  KeepLoadedLibrariesForLeakReports();  // the driver is loaded now
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  // The target is made from GL objects and therefore waits for the current context.
  if (options.hidden) {
    impl->offscreen = OffscreenTarget::Create(width, height, options.msaaSamples, error);
    if (!impl->offscreen)
      return nullptr;
  }
  // The probe draws and swaps one frame, so it runs before the caller has drawn anything.
  if (!options.hidden)
    impl->keepsBackBuffer = BackBufferSurvivesSwap(impl->window);
  impl->softwareRenderer = IsSoftwareRenderer();
  // SDL can start with text input on; text events should wait for `StartTextInput`.
  SDL_StopTextInput();
  return std::unique_ptr<Window>(new Window(std::move(impl)));
}

// The size in pixels of whatever is drawn to, not the window's size in SDL units.
int Window::width() const {
  if (impl_->offscreen)
    return impl_->offscreen->width();
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(impl_->window, &w, &h);
  return w;
}

int Window::height() const {
  if (impl_->offscreen)
    return impl_->offscreen->height();
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(impl_->window, &w, &h);
  return h;
}

bool Window::hidden() const {
  return impl_->offscreen != nullptr;
}

namespace {

PointRect PlaceOf(SDL_Window* window) {
  PointRect r;
  SDL_GetWindowPosition(window, &r.x, &r.y);
  SDL_GetWindowSize(window, &r.width, &r.height);
  return r;
}

// `usable` leaves out areas such as task bars and panels. Resizing asks for that area, full screen
// for the whole display.
PointRect ScreenOf(SDL_Window* window, bool usable) {
  // SDL returns a negative index on failure, which falls back to the first display.
  const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
  SDL_Rect bounds{0, 0, 0, 0};
  const int failed = usable ? SDL_GetDisplayUsableBounds(display, &bounds)
                            : SDL_GetDisplayBounds(display, &bounds);
  // Without valid bounds the window's own place stands in for the screen, so going full screen
  // leaves it where it is.
  if (failed != 0 || bounds.w <= 0 || bounds.h <= 0)
    return PlaceOf(window);
  return {bounds.x, bounds.y, bounds.w, bounds.h};
}

// Moves and sizes the window in one go. SDL takes the new size as the window's at once, and the
// X server (with or without a window manager) carries it out; the size event that follows
// updates the drawing surface and the pointer mapping together.
void Place(SDL_Window* window, const PointRect& r) {
  SDL_SetWindowPosition(window, r.x, r.y);
  SDL_SetWindowSize(window, r.width, r.height);
}

}  // namespace

// Sizes below 1 are raised to 1. In full screen the remembered windowed place isn't touched, so
// leaving full screen returns to the earlier size.
void Window::SetSize(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  if (impl_->offscreen || impl_->fullscreen) {
    SDL_SetWindowSize(impl_->window, width, height);
  } else {
    // Turning to landscape keeps the window on screen, about its old centre.
    Place(impl_->window,
          ResizedAboutCentre(PlaceOf(impl_->window), width, height, ScreenOf(impl_->window, true)));
  }
  // Done at once rather than when the size event arrives, so that `width` and `height` are right
  // for the next frame.
  if (impl_->offscreen) {
    std::string error;
    if (!impl_->offscreen->Resize(width, height, &error)) {
      SDL_Log("render: %s", error.c_str());
    }
  }
}

// Full screen is a borderless window over the whole display rather than SDL's desktop full
// screen: that one asks the window manager, and without one SDL takes the display's size as the
// window's while the window keeps its old one, so the layout and the pointer mapping are wrong
// until the next manual resize. Placing the window ourselves works the same with or without.
void Window::SetFullscreen(bool on) {
  // Repeating the current state must do nothing: a second switch to full screen would store the
  // full-screen place as the windowed one.
  if (on == impl_->fullscreen || impl_->offscreen)
    return;
  if (on) {
    // The place has to be read before the border goes and the window moves.
    impl_->windowed = PlaceOf(impl_->window);
    SDL_SetWindowBordered(impl_->window, SDL_FALSE);
    Place(impl_->window, ScreenOf(impl_->window, false));
  } else {
    SDL_SetWindowBordered(impl_->window, SDL_TRUE);
    Place(impl_->window, impl_->windowed);
  }
  impl_->fullscreen = on;
}

bool Window::fullscreen() const {
  return impl_->fullscreen;
}

// False means the driver refused the interval.
bool Window::SetVsync(bool on) {
  return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
}

void Window::SetTitle(const std::string& title) {
  SDL_SetWindowTitle(impl_->window, title.c_str());
}

void Window::StartTextInput() {
  SDL_StartTextInput();
}

void Window::StopTextInput() {
  SDL_StopTextInput();
}

// Binds the target alone; viewport and clearing are left to the code that draws.
void Window::BeginFrame() {
  if (impl_->offscreen) {
    impl_->offscreen->Bind();
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
}

void Window::Swap() {
  if (impl_->offscreen) {
    // Nothing is presented here, so waiting for the GPU marks the end of the frame instead.
    glFinish();
  } else {
    SDL_GL_SwapWindow(impl_->window);
  }
}

// For a visible window this reads the back buffer, whose content is undefined after a swap unless
// `keepsBackBuffer` holds.
PixelImage Window::ReadPixels() {
  if (impl_->offscreen)
    return impl_->offscreen->Read();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  return ReadFramebuffer(width(), height());
}

bool Window::softwareRenderer() const {
  return impl_->softwareRenderer;
}

bool Window::keepsBackBuffer() const {
  return impl_->keepsBackBuffer;
}

void Window::RumbleControllers(float strength, int milliseconds) {
  // Clamping first keeps the conversion in range: 0.5 gives 32767, and anything above 1 gives
  // 65535.
  const auto level = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 65535.0f);
  for (auto& [id, controller] : impl_->controllers)
    SDL_GameControllerRumble(controller, level, level,
                             static_cast<Uint32>(std::max(0, milliseconds)));
}

// Drains SDL's queue and appends to `out` without clearing it. A `break` in the switch leads to
// the append at the end, while `continue` drops the event and fetches the next.
void Window::PollEvents(std::vector<InputEvent>& out) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    InputEvent ev;
    switch (e.type) {
      case SDL_QUIT:
        ev.type = InputEventType::kQuit;
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        ev.type = e.type == SDL_KEYDOWN ? InputEventType::kKeyDown : InputEventType::kKeyUp;
        ev.name = KeyNameForScancode(e.key.keysym.scancode);
        ev.repeat = e.key.repeat != 0;
        break;
      case SDL_TEXTINPUT:
        ev.type = InputEventType::kTextInput;
        // Copies at most one byte less than the buffer holds, which leaves room for the
        // terminator.
        std::memcpy(ev.text, e.text.text, strnlen(e.text.text, sizeof ev.text - 1));
        break;
      case SDL_MOUSEMOTION: {
        // Mouse events made from touches are dropped, as the finger events already report them.
        if (e.motion.which == SDL_TOUCH_MOUSEID)
          continue;
        ev.type = InputEventType::kMouseMove;
        ev.position =
            impl_->ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        const Vec2 s = impl_->Scale();
        // SDL's y grows downwards and ours upwards: at a scale of 2, a motion of (3, 4) becomes
        // (6, -8).
        ev.delta = {static_cast<float>(e.motion.xrel) * s.x,
                    -static_cast<float>(e.motion.yrel) * s.y};
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID)
          continue;
        ev.type =
            e.type == SDL_MOUSEBUTTONDOWN ? InputEventType::kMouseDown : InputEventType::kMouseUp;
        ev.position =
            impl_->ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        ev.button = MouseButtonIndex(e.button.button);
        break;
      case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID)
          continue;
        ev.type = InputEventType::kMouseWheel;
        // With natural scrolling SDL reports reversed amounts, and the factor turns them back.
        const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        ev.delta = {static_cast<float>(e.wheel.x) * flip, static_cast<float>(e.wheel.y) * flip};
        int mx = 0, my = 0;
        // The pointer's position is asked for separately, so it is that of the latest mouse state
        // SDL has processed.
        SDL_GetMouseState(&mx, &my);
        ev.position = impl_->ToPixels(static_cast<float>(mx), static_cast<float>(my));
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        ev.type = e.type == SDL_FINGERDOWN     ? InputEventType::kTouchDown
                  : e.type == SDL_FINGERMOTION ? InputEventType::kTouchMove
                                               : InputEventType::kTouchUp;
        ev.position = TouchPointToPixels(e.tfinger.x, e.tfinger.y, width(), height());
        // Finger motion is a fraction of the window: 0.1 across 800 pixels is 80.
        ev.delta = {e.tfinger.dx * static_cast<float>(width()),
                    -e.tfinger.dy * static_cast<float>(height())};
        ev.finger = static_cast<int64_t>(e.tfinger.fingerId);
        break;
      case SDL_CONTROLLERDEVICEADDED: {
        // For this event `which` is a device index, whereas the removal, axis and button events
        // carry an instance id. The map is therefore keyed by the id looked up after opening.
        SDL_GameController* controller = SDL_GameControllerOpen(e.cdevice.which);
        if (!controller)
          continue;
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        // SDL counts opens of the same pad, so this close gives back the extra one and the stored
        // handle stays valid.
        if (impl_->controllers.count(id)) {
          SDL_GameControllerClose(controller);  // already open: SDL reports some pads twice
          continue;
        }
        impl_->controllers[id] = controller;
        ev.type = InputEventType::kControllerAdded;
        ev.device = id;
        break;
      }
      case SDL_CONTROLLERDEVICEREMOVED: {
        const auto it = impl_->controllers.find(e.cdevice.which);
        // A pad that was never opened here had no added event, so its removal isn't reported
        // either.
        if (it == impl_->controllers.end())
          continue;
        SDL_GameControllerClose(it->second);
        impl_->controllers.erase(it);
        ev.type = InputEventType::kControllerRemoved;
        ev.device = e.cdevice.which;
        break;
      }
      case SDL_CONTROLLERAXISMOTION: {
        ev.type = InputEventType::kControllerAxis;
        ev.device = e.caxis.which;
        ev.name = ControllerAxisName(e.caxis.axis);
        // The raw range is -32768 to 32767, so the lowest value would land just below -1 without
        // the clamp.
        float v = std::clamp(static_cast<float>(e.caxis.value) / 32767.0f, -1.0f, 1.0f);
        // SDL's stick y grows downwards; games expect up to be positive.
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY ||
            e.caxis.axis == SDL_CONTROLLER_AXIS_RIGHTY) {
          v = -v;
        }
        ev.value = v;
        break;
      }
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        ev.type = e.type == SDL_CONTROLLERBUTTONDOWN ? InputEventType::kControllerButtonDown
                                                     : InputEventType::kControllerButtonUp;
        ev.device = e.cbutton.which;
        ev.name = ControllerButtonName(e.cbutton.button);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
          ev.type = InputEventType::kWindowExposed;
          break;
        }
        // SDL sends this one for resizes by the user and by the program alike, so handling it
        // alone reports each change once.
        if (e.window.event != SDL_WINDOWEVENT_SIZE_CHANGED)
          continue;
        if (impl_->offscreen) {
          std::string error;
          if (!impl_->offscreen->Resize(e.window.data1, e.window.data2, &error)) {
            SDL_Log("render: %s", error.c_str());
          }
        }
        ev.type = InputEventType::kWindowResized;
        // Read after the target's resize, so the event carries the size drawing will really have,
        // even if that resize failed.
        ev.width = width();
        ev.height = height();
        break;
      default:
        continue;
    }
    out.push_back(ev);
  }
}

}  // namespace sg
