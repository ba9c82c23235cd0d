/*
 * Each step is both applied to the position and summed in `driven_`, so removal depends on
 * distance driven, not on position.
 */
#include "party/minigames/chicken_crossing/street_car_script.h"

#include "platform/core/game_object.h"
#include "platform/time/time.h"

namespace sg {

void StreetCarScript::Update() {
  const float step = Speed * Time::deltaTime();
  Transform& t = gameObject().transform();
  t.SetPosition(t.position() + t.up() * step);
  driven_ += step;
  if (driven_ >= Range)
    Destroy(&gameObject());
}

}  // namespace sg
