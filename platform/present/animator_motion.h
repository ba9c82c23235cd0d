#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/math/mat4.h"

namespace sg {

class Animator;

// What an animator's state looks like on screen. There are no animation clips with key frames:
// the renderer moves the figure procedurally, at draw time only (transforms are never written,
// so headless runs and window runs hold the same state).
enum class MotionKind { kNone, kIdle, kWalk, kRun, kCelebrate, kSad };

// The motion a parameter or clip name asks for, by keyword, ignoring case:
//   "idle"                                                    kIdle       slow breathing
//   "walk", "move"                                            kWalk       small bob
//   "run", "sprint"                                           kRun        bigger, faster bob
//   "dance", "win", "victory", "celebrat", "happy", "cheer"   kCelebrate  spin and hop
//   "sad", "lose", "loser", "defeat", "cry", "dead", "die",
//   "fail"                                                    kSad        droop
// Anything else is kNone. A state comes from (strongest first) a true bool parameter, the
// clip playing, or the latest trigger of a state name (the "idle" / "walk" / "run" triggers of
// movement state switches); a float parameter named "speed" (any case) above 0.05 walks and
// from 2.5 runs. Every other trigger squashes the figure once, for a quarter second (jumps,
// hits, shots). Figures without meshes (2D sprites) pulse and wiggle in their plane instead of
// bobbing and spinning, so a top-down picture never turns edge-on.
MotionKind MotionKindForName(std::string_view name);

class AnimatorMotion {
 public:
  // The extra local transform the animator's object is drawn with at game time `time`, applied
  // about the object's origin in its own frame. Identity when nothing moves.
  Mat4 LocalMotion(const Animator& animator, double time);
  // The looping state the animator shows now.
  MotionKind StateOf(const Animator& animator);
  // Drops what was remembered about animators (a scene load).
  void Forget() { seen_.clear(); }

 private:
  struct Seen {
    std::map<std::string, int, std::less<>> triggerCounts;
    MotionKind triggeredState = MotionKind::kNone;
    double squashStart = -1;
    bool flat = false;  // no meshes below the animator: a 2D figure
  };
  Seen& Observe(const Animator& animator, double time);

  std::unordered_map<uint64_t, Seen> seen_;
};

}  // namespace sg
