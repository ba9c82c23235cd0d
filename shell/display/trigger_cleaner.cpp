/*
 * Destroys the whole object that owns the entering collider, not just the collider itself.
 */
#include "shell/display/trigger_cleaner.h"

#include "platform/core/game_object.h"
#include "platform/physics2d/collider2d.h"

namespace sg {

void TriggerCleaner::OnTriggerEnter2D(Collider2D& other) {
  Destroy(&other.gameObject());
}

}  // namespace sg
