/*
 * Finds states by walking the list in order: the first match wins, and null means none.
 */
#include "platform/graphics/animator_controller.h"

namespace sg {

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
  for (const AnimatorState& s : states) {
    if (s.name == name)
      return &s;
  }
  return nullptr;
}

const AnimatorState* AnimatorController::FindStateOrClip(std::string_view name) const {
  if (const AnimatorState* s = FindState(name))
    return s;
  // A second pass, so a state's own name beats the clip name of an earlier state.
  for (const AnimatorState& s : states) {
    if (s.clip && s.clip->name == name)
      return &s;
  }
  return nullptr;
}

}  // namespace sg
