/*
 * Shifts a touching tank's position directly instead of applying a force; at speed 2, a step of
 * 0.02 s moves it 0.04 units.
 */
#include "party/minigames/tanks/push_zone.h"

#include "party/minigames/tanks/tank_core.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/collider2d.h"
#include "platform/time/time.h"

namespace sg {

void PushZone::OnTriggerStay2D(Collider2D& other) {
  if (other.gameObject().GetComponent<TankCore>() == nullptr)
    return;
  Transform& tank = other.gameObject().transform();
  tank.SetPosition(tank.position() + Vec3{direction * (speed * Time::deltaTime()), 0});
}

}  // namespace sg
