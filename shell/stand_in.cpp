/*
 * Recognises a placeholder scene by searching for a StandIn component.
 */
#include "shell/stand_in.h"

#include "platform/core/game_object.h"

namespace sg {

bool StandIn::IsActive() {
  return GameObject::FindObjectOfType<StandIn>() != nullptr;
}

}  // namespace sg
