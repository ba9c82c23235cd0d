/*
 * Translates window events one at a time into calls on InputState, remembering only what later
 * events need: pad slots, waiting pads, finger numbers and the latest undelivered move of each
 * pointer. Apply is the entry point, and Flush has to follow a frame's last Apply or the merged
 * moves stay behind. Controller events change a stored Pad, from which Publish recomputes the
 * player's axes.
 */
#include "platform/present/input_router.h"

#include <algorithm>

namespace sg {

int InputRouter::PlayerOfController(int device) const {
  for (int p = 0; p < kMaxPlayers; ++p) {
    if (pads_[size_t(p)].device == device)
      return p;
  }
  return -1;
}

// Works from the whole stored pad, so letting go of the d-pad falls back to the stick's position.
// The dead zone goes by length: a stick at (0.15, 0.1) is about 0.18 long and counts as zero.
// Stick 0.6 plus d-pad right makes 1.6, clamped to 1.
void InputRouter::Publish(int player, InputState& input) const {
  const Pad& pad = pads_[size_t(player)];
  Vec2 axes = pad.stick.Length() < kStickDeadZone ? Vec2{} : pad.stick;
  axes.x += (pad.right ? 1.0f : 0.0f) - (pad.left ? 1.0f : 0.0f);
  axes.y += (pad.up ? 1.0f : 0.0f) - (pad.down ? 1.0f : 0.0f);
  input.SetGamepadAxes(player, {std::clamp(axes.x, -1.0f, 1.0f), std::clamp(axes.y, -1.0f, 1.0f)});
}

// A device already seated or waiting is ignored, so a repeated event cannot give one pad two
// places.
void InputRouter::Connect(int device) {
  if (PlayerOfController(device) >= 0 ||
      std::find(waiting_.begin(), waiting_.end(), device) != waiting_.end())
    return;
  for (Pad& pad : pads_) {
    if (pad.device < 0) {
      pad = Pad{};
      pad.device = device;
      return;
    }
  }
  waiting_.push_back(device);
}

// Counting starts at 1 because 0 is the mouse. With fingers on 1 and 3, a new one gets 2.
int InputRouter::PointerForFinger(int64_t finger) {
  if (auto it = fingers_.find(finger); it != fingers_.end())
    return it->second;
  int id = 1;
  while (
      std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == id; }))
    ++id;
  fingers_[finger] = id;
  return id;
}

void InputRouter::QueueMove(int pointer, Vec2 position) {
  pendingMoves_[pointer] = position;
}

void InputRouter::FlushPointer(int pointer, InputState& input) {
  if (auto it = pendingMoves_.find(pointer); it != pendingMoves_.end()) {
    input.PointerMove(pointer, it->second);
    pendingMoves_.erase(it);
  }
}

void InputRouter::Flush(InputState& input) {
  for (const auto& [pointer, position] : pendingMoves_)
    input.PointerMove(pointer, position);
  pendingMoves_.clear();
}

void InputRouter::Apply(const InputEvent& e, InputState& input) {
  using T = InputEventType;
  switch (e.type) {
    case T::kKeyDown:
      if (!e.repeat)
        input.KeyDown(e.name);
      break;
    case T::kKeyUp:
      input.KeyUp(e.name);
      break;
    case T::kTextInput:
      input.TypeText(e.text);
      break;
    case T::kMouseMove:
      QueueMove(0, e.position);
      break;
    case T::kMouseDown:
    case T::kMouseUp:
      if (e.button != 0)
        break;
      // The older move goes first; left pending, it would arrive after the press and pull the
      // pointer back.
      FlushPointer(0, input);
      if (e.type == T::kMouseDown)
        input.PointerDown(0, e.position);
      else
        input.PointerUp(0, e.position);
      break;
    case T::kTouchDown: {
      const int id = PointerForFinger(e.finger);
      FlushPointer(id, input);
      input.PointerDown(id, e.position);
      break;
    }
    case T::kTouchMove:
      // A finger with no recorded press has no number, so its moves are dropped.
      if (auto it = fingers_.find(e.finger); it != fingers_.end())
        QueueMove(it->second, e.position);
      break;
    case T::kTouchUp:
      if (auto it = fingers_.find(e.finger); it != fingers_.end()) {
        const int id = it->second;
        FlushPointer(id, input);
        input.PointerUp(id, e.position);
        // The number becomes free only after the release has been delivered under it.
        fingers_.erase(it);
      }
      break;
    case T::kControllerAdded:
      Connect(e.device);
      break;
    case T::kControllerRemoved:
      // This is all a waiting pad needs, since it drives no player.
      std::erase(waiting_, e.device);
      if (const int p = PlayerOfController(e.device); p >= 0) {
        pads_[size_t(p)] = Pad{};
        input.SetGamepadAxes(p, {});
        input.SetGamepadAction(p, false);
        if (!waiting_.empty()) {
          const int next = waiting_.front();
          // Dequeued before the call, because Connect returns early for a device still in
          // waiting_. The slot cleared above is the one it finds.
          waiting_.erase(waiting_.begin());
          Connect(next);
        }
      }
      break;
    case T::kControllerAxis:
      if (const int p = PlayerOfController(e.device); p >= 0) {
        Pad& pad = pads_[size_t(p)];
        if (e.name == "LeftX")
          pad.stick.x = e.value;
        else if (e.name == "LeftY")
          pad.stick.y = e.value;
        Publish(p, input);
      }
      break;
    case T::kControllerButtonDown:
    case T::kControllerButtonUp:
      if (const int p = PlayerOfController(e.device); p >= 0) {
        Pad& pad = pads_[size_t(p)];
        const bool down = e.type == T::kControllerButtonDown;
        if (e.name == "A")
          input.SetGamepadAction(p, down);
        else if (e.name == "Start" && down)  // any pad's Start pauses a match
          input.KeyDown("GamepadStart");
        else if (e.name == "Start")
          input.KeyUp("GamepadStart");
        else if (e.name == "DpadUp")
          pad.up = down;
        else if (e.name == "DpadDown")
          pad.down = down;
        else if (e.name == "DpadLeft")
          pad.left = down;
        else if (e.name == "DpadRight")
          pad.right = down;
        Publish(p, input);
      }
      break;
    case T::kMouseWheel:
    case T::kWindowResized:
    case T::kWindowExposed:
    case T::kQuit:
      break;
  }
}

}  // namespace sg
