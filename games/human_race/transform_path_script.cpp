/*
 * Rebuilds path_objs from the direct children on waking, so child order is path order.
 */
#include "games/human_race/transform_path_script.h"

#include "platform/core/game_object.h"

namespace sg {

void TransformPathScript::Awake() {
  path_objs.clear();
  for (Transform* child : transform().children())
    path_objs.emplace_back(&child->gameObject());
}

}  // namespace sg
