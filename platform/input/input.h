#pragma once

#include <array>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/vec.h"

namespace sg {

enum class TouchPhase { kBegan, kMoved, kStationary, kEnded };

struct Touch {
  int fingerId = 0;
  Vec2 position;  // screen pixels, origin at the bottom-left
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::kBegan;
};

inline constexpr int kMaxPlayers = 4;

// One event as it reached the input state, for a recorder (the driver's --record).
struct InputRecord {
  enum Kind { kKeyDown, kKeyUp, kText, kPointerDown, kPointerMove, kPointerUp, kAxes, kAction };
  Kind kind = kKeyDown;
  std::string_view text;  // key name or typed text
  int id = 0;             // pointer or player
  Vec2 value;             // screen point or stick axes
  bool down = false;      // action button
};

// What the players do, gathered from the window (keys, mouse, touches, gamepads) or from the
// headless driver's script. The mouse is pointer 0, the first touch; window touches are 1 and up.
// Key names are the engine's own ("Escape", "Space", "W", "Up", "LeftShift", "RightCtrl",
// "Return", "KP8", "KP0", "F11"...); "GamepadStart" is the Start button of any gamepad.
class InputState {
 public:
  // Events, applied between frames.
  void KeyDown(std::string_view key);
  void KeyUp(std::string_view key);
  void PointerDown(int id, Vec2 position);
  void PointerMove(int id, Vec2 position);
  void PointerUp(int id, Vec2 position);
  // A script or test fixing a player's stick; (0, 0) releases it.
  void SetScriptedAxes(int player, Vec2 axes);
  void SetGamepadAxes(int player, Vec2 axes);
  void SetGamepadAction(int player, bool down);

  // Text typed by the keyboard (UTF-8), gathered for the focused input field.
  void TypeText(std::string_view utf8);
  const std::string& typedThisFrame() const { return typedFrame_; }

  // Sees every event above except the scripted axes (a script is its own record).
  std::function<void(const InputRecord&)> onEvent;

  // Frame boundaries: edges (down/up this frame) last exactly one frame.
  void BeginFrame();
  void EndFrame();

  struct PointerEvent {
    int id;
    Vec2 position;
    enum Kind { kDown, kMove, kUp } kind;
  };
  // The pointer events applied at the start of this frame, in order (for the UI event system,
  // which must see a press and release that arrived within one frame).
  const std::vector<PointerEvent>& pointerEventsThisFrame() const { return frameEvents_; }

  bool GetKey(std::string_view key) const { return held_.contains(key); }
  bool GetKeyDown(std::string_view key) const { return down_.contains(key); }
  bool GetKeyUp(std::string_view key) const { return up_.contains(key); }
  bool anyKeyDown() const { return !down_.empty() || primaryDown_; }

  const std::vector<Touch>& touches() const { return touches_; }
  bool primaryHeld() const { return primaryHeld_; }
  bool primaryDown() const { return primaryDown_; }
  bool primaryUp() const { return primaryUp_; }
  Vec2 pointerPosition() const { return pointerPosition_; }

  // A player's stick from the keyboard set, the gamepad and the script, each axis in -1..1.
  Vec2 PlayerAxes(int player) const;
  // A player's action button (one-button games) from the keyboard set and the gamepad.
  bool PlayerAction(int player) const;
  bool PlayerActionDown(int player) const;

 private:
  std::set<std::string, std::less<>> held_, down_, up_;
  std::vector<PointerEvent> pointerEvents_;
  std::vector<PointerEvent> frameEvents_;
  std::string typed_, typedFrame_;
  std::vector<Touch> touches_;
  std::array<Vec2, kMaxPlayers> scripted_{};
  std::array<Vec2, kMaxPlayers> gamepad_{};
  std::array<bool, kMaxPlayers> gamepadAction_{};
  std::array<bool, kMaxPlayers> actionPrev_{};
  std::array<bool, kMaxPlayers> actionDown_{};
  bool primaryHeld_ = false, primaryDown_ = false, primaryUp_ = false;
  Vec2 pointerPosition_;
};

// Game-facing facade.
class Input {
 public:
  static bool GetKey(std::string_view key);
  static bool GetKeyDown(std::string_view key);
  static bool GetKeyUp(std::string_view key);
  static bool anyKeyDown();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vec2 mousePosition();
  static int touchCount();
  static Touch GetTouch(int index);
  static Vec2 PlayerAxes(int player);
  static bool PlayerAction(int player);
  static bool PlayerActionDown(int player);

  static void Bind(InputState* state);
  static InputState& state();
};

// The desktop keyboard sets of the four players, documented in the README.
struct KeyboardSet {
  const char* up;
  const char* left;
  const char* down;
  const char* right;
  const char* action1;
  const char* action2;
};
inline constexpr KeyboardSet kKeyboardSets[kMaxPlayers] = {
    {"W", "A", "S", "D", "LeftShift", "Space"},
    {"Up", "Left", "Down", "Right", "RightCtrl", "Return"},
    {"I", "J", "K", "L", "B", "B"},
    {"KP8", "KP4", "KP5", "KP6", "KP0", "KP0"},
};

}  // namespace sg
