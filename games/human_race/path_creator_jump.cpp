/*
 * Start creates the parent object when createPath is set, and SpawnJumpTrigger, also callable by
 * its exposed name, does nothing while that parent is missing.
 */
#include "games/human_race/path_creator_jump.h"

#include "platform/core/game_object.h"

namespace sg {

PathCreatorJump::PathCreatorJump() {
  Expose("SpawnJumpTrigger", [this] { SpawnJumpTrigger(); });
}

void PathCreatorJump::Start() {
  if (createPath)
    pathJump = GameObject::Create("pathJump");
}

void PathCreatorJump::SpawnJumpTrigger() {
  if (!pathJump || !playerPoint || !jumpTrigger)
    return;
  jumpTrigger.Instantiate(playerPoint->transform().position(), Quat::Identity(), pathJump.get());
}

}  // namespace sg
