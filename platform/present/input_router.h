#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/input/input.h"
#include "platform/math/vec.h"
#include "platform/render/input_event.h"

namespace sg {

// Turns window events into the engine's input, the same state the headless driver's script
// writes:
//   - keys by name (auto-repeats dropped) and typed text;
//   - the left mouse button as pointer 0 (mouse moves too, for hover), other buttons ignored;
//   - touches as pointers 1 and up, each finger keeping its number from down to up, the lowest
//     free number first;
//   - game controllers in connection order as players 0 to 3: left stick plus d-pad as the
//     player's axes, the A (south) button as the player's action. A pad that goes away releases
//     its player, and the longest-waiting extra pad (a fifth one) takes the free slot.
// Mouse and finger moves are merged per pointer until the next press or release of that pointer
// (or Flush), so a fast mouse costs one hit test per frame, not one per event.
class InputRouter {
 public:
  static constexpr float kStickDeadZone = 0.2f;

  void Apply(const InputEvent& event, InputState& input);
  // Delivers the merged moves; call after the frame's events.
  void Flush(InputState& input);

  // The player a controller drives, or -1.
  int PlayerOfController(int device) const;

 private:
  struct Pad {
    int device = -1;  // -1: the slot is free
    Vec2 stick;
    bool up = false, down = false, left = false, right = false;
  };
  void Publish(int player, InputState& input) const;
  void Connect(int device);
  int PointerForFinger(int64_t finger);
  void QueueMove(int pointer, Vec2 position);
  void FlushPointer(int pointer, InputState& input);

  std::array<Pad, kMaxPlayers> pads_;
  std::vector<int> waiting_;  // pads beyond four, in connection order
  std::map<int64_t, int> fingers_;
  std::map<int, Vec2> pendingMoves_;
};

}  // namespace sg
