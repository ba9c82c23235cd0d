/*
 * Flags an entering runner for a high jump and triggers the pad's animation; other colliders are
 * ignored, and a pad without an animator still launches.
 */
#include "games/human_race/high_jump_platform.h"

#include "games/human_race/character_movement.h"
#include "platform/core/game_object.h"
#include "platform/graphics/animator.h"
#include "platform/physics3d/collider.h"

namespace sg {

void HighJumpPlatform::OnTriggerEnter(Collider& other) {
  auto* runner = other.gameObject().GetComponent<CharacterMovement>();
  if (runner == nullptr)
    return;
  runner->highJump = true;
  if (anim)
    anim->SetTrigger("Jump");
}

}  // namespace sg
