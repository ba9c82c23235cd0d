#pragma once

#include "platform/core/component.h"
#include "platform/time/routine.h"

namespace sg {

// A hint that goes away at the player's first tap or click anywhere: its sprite (a SpriteRenderer,
// or a UI graphic) fades to transparent over 1 s, and 1 s of real time after the tap its parent is
// destroyed, or the object itself when it is a root. Give it a parent of its own (never the
// canvas), since the parent goes with it.
class destroyAfterTime : public Component {
 public:
  bool Done = false;  // the tap has come; the hint is on its way out
  static constexpr float kFadeSeconds = 1;
  void Update() override;

 private:
  Routine FadeAndDestroy();
  void SetAlpha(float alpha);
  float StartAlpha() const;
};

}  // namespace sg
