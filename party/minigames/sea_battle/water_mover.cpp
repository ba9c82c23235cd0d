/*
 * Moves its object each frame along its own up direction, scaled by frame time, until a timer
 * removes it.
 */
#include "party/minigames/sea_battle/water_mover.h"

#include "platform/core/game_object.h"
#include "platform/time/time.h"

namespace sg {

void WaterMover::Start() {
  Destroy(&gameObject(), LifeTime);
}

void WaterMover::Update() {
  transform().SetPosition(transform().position() + transform().up() * (Speed * Time::deltaTime()));
}

}  // namespace sg
