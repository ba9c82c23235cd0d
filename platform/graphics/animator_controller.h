#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/animation_clip.h"

namespace sg {

// One requirement of a transition on an animator parameter. A trigger condition holds while the
// trigger is set and consumes it when the transition is taken.
struct AnimatorCondition {
  enum class Mode : uint8_t { kTrigger, kIf, kIfNot, kGreater, kLess, kEquals, kNotEqual };
  Mode mode = Mode::kTrigger;
  std::string parameter;
  float threshold = 0;  // for the comparisons; integers compare as floats
};

// From `from` (empty: from any state except `to` itself) to `to` when every condition holds
// and, with an exit time, once the state has played `exitTime` of its clip (1 = one full
// length). The new state fades in over `duration` seconds. Transitions are tried in list order;
// the first that holds is taken, at most one per frame.
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;
  float duration = 0.15f;
};

struct AnimatorState {
  std::string name;
  AnimationClipPtr clip;  // may be null: a state that holds the rest pose
  float speed = 1;
};

// States and transitions, shared by every animator that plays them (data, built once). The
// first state is the default one.
struct AnimatorController {
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;

  const AnimatorState* FindState(std::string_view name) const;
  // A state whose name or whose clip's name is `name`.
  const AnimatorState* FindStateOrClip(std::string_view name) const;
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace sg
