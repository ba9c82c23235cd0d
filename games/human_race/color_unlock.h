#pragma once

namespace sg {

// The colour a rewarded video was asked for. The answer arrives later, possibly after the
// player has moved on to another colour or another scene, and unlocks this one.
class ColorUnlock {
 public:
  static constexpr int kNone = -1;
  static void Request(int colorIndex) { pending_ = colorIndex; }
  static int pending() { return pending_; }
  // The reward of request 2: stores the unlock and refreshes the chooser's lock, if one is open.
  static void Grant();

 private:
  static inline int pending_ = kNone;
};

}  // namespace sg
