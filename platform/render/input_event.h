#pragma once

#include <cstdint>
#include <string_view>

#include "platform/math/vec.h"

namespace sg {

enum class InputEventType : uint8_t {
  kKeyDown,
  kKeyUp,
  kTextInput,
  kMouseMove,
  kMouseDown,
  kMouseUp,
  kMouseWheel,
  kTouchDown,
  kTouchMove,
  kTouchUp,
  kControllerAdded,
  kControllerRemoved,
  kControllerAxis,
  kControllerButtonDown,
  kControllerButtonUp,
  kWindowResized,
  kWindowExposed,  // part of the window was uncovered: what it showed must be drawn again
  kQuit,
};

// One thing that happened to the window, in our own terms. Positions are framebuffer pixels with
// the origin at the bottom-left corner, the same space as the UI. Only the fields of the event's
// type are meaningful.
struct InputEvent {
  InputEventType type = InputEventType::kQuit;
  // Keys: the physical key by its US-layout name ("Escape", "Space", "W", "Up", "LeftShift",
  // "RightCtrl", "Return", "KP8", "F11", "Unknown"). Controllers: the axis ("LeftX", "LeftY",
  // "RightX", "RightY", "LeftTrigger", "RightTrigger") or button ("A", "B", "X", "Y", "Back",
  // "Start", "LeftShoulder", "DpadUp", ...). Points at static storage.
  std::string_view name;
  bool repeat = false;  // key down sent by auto-repeat
  Vec2 position;        // mouse and touch
  Vec2 delta;           // mouse move (pixels, y up) and wheel (steps, y away from the user)
  int button = 0;       // mouse: 0 left, 1 right, 2 middle, 3 and up others
  int64_t finger = 0;   // touch: stays the same from down to up
  int device = 0;       // controller instance; stays the same from added to removed
  float value = 0;      // controller axis in -1..1, sticks positive right and up; triggers 0..1
  int width = 0, height = 0;  // window resized: the new framebuffer size
  char text[32] = {};         // text input, UTF-8, zero-terminated
};

}  // namespace sg
