/*
 * Turns a runner that enters the zone when its yaw disagrees with the zone's direction; other
 * colliders are ignored.
 */
#include "games/human_race/direction_trigger.h"

#include "games/human_race/character_movement.h"
#include "platform/core/game_object.h"
#include "platform/physics3d/collider.h"

namespace sg {

bool DirectionTrigger::MustTurn(float yaw, Direction direction) {
  // The comparison is exact: 90 in a left zone gives true, 270 in a left zone gives false, and
  // 89.9 in a right zone gives true.
  const bool runsRight = yaw == 90.0f;
  return runsRight ? direction == Direction::left : direction == Direction::right;
}

void DirectionTrigger::OnTriggerEnter(Collider& other) {
  auto* runner = other.gameObject().GetComponent<CharacterMovement>();
  if (runner != nullptr && MustTurn(runner->transform().eulerAngles().y, direction))
    runner->Turn();
}

}  // namespace sg
