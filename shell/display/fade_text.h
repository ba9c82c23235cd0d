#pragma once

#include "platform/core/component.h"
#include "platform/time/routine.h"

namespace sg {

// Makes its object's text breathe: from opaque white to transparent white and back, each leg over
// `effectTime` seconds of game time, forever, starting again whenever the object is enabled.
class FadeText : public Component {
 public:
  float effectTime = 1;
  void OnEnable() override;

 private:
  Routine Breathe();
  Routine Leg(float fromAlpha, float toAlpha);
  RoutineHandle breathing_;
};

}  // namespace sg
