/*
 * Turns a path object into the list of its direct children; a null path gives an empty list, for
 * which Next and StepBack return 0.
 */
#include "party/minigames/car_race/race_waypoints.h"

#include "platform/core/game_object.h"

namespace sg {

std::vector<Ref<GameObject>> RaceWaypoints::Collect(const GameObject* path) {
  std::vector<Ref<GameObject>> nodes;
  if (path == nullptr)
    return nodes;
  for (Transform* child : path->transform().children())
    nodes.emplace_back(&child->gameObject());
  return nodes;
}

}  // namespace sg
