/*
 * Asks the 2D physics world for the overlaps around a transform's x and y, then sorts them by
 * distance for the sensors.
 */
#include "party/minigames/common/proximity_search.h"

#include <algorithm>

#include "party/minigames/common/distance_comparer.h"
#include "platform/physics2d/physics2d.h"

namespace sg {

std::vector<Collider2D*> FindNearestFirst(const Transform& centre, float radius, uint32_t layers) {
  const Vec3 at = centre.position();
  std::vector<Collider2D*> found = Physics2D::OverlapCircleAll({at.x, at.y}, radius, layers);
  std::stable_sort(found.begin(), found.end(), DistanceComparer(&centre));
  return found;
}

}  // namespace sg
