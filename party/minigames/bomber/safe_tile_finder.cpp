/*
 * Gives bots their view of the floor. Scan turns tagged objects into a grid indexed column first,
 * and NearestSafe searches that grid for a place to go.
 */
#include "party/minigames/bomber/safe_tile_finder.h"

#include <limits>

#include "party/minigames/bomber/bomber_tags.h"
#include "platform/core/game_object.h"

namespace sg {

using bomber_arena::kCells;

SafeTileFinder::Danger SafeTileFinder::Scan() {
  Danger danger{};
  for (const char* tag : {bomber_tags::kMarker, bomber_tags::kBox}) {
    for (GameObject* object : GameObject::FindGameObjectsWithTag(tag)) {
      if (object->isDestroyPending())
        continue;
      const Vec3 p = object->transform().position();
      const auto cell = bomber_arena::CellOf({p.x, p.y});
      danger[size_t(cell[0])][size_t(cell[1])] = true;
    }
  }
  return danger;
}

Vec2 SafeTileFinder::NearestSafe(const Danger& danger, Vec2 from, Vec2 tieBias) {
  const auto here = bomber_arena::CellOf(from);
  if (!danger[size_t(here[0])][size_t(here[1])])
    return bomber_arena::CellCentre(here[0], here[1]);
  Vec2 best = bomber_arena::CellCentre(here[0], here[1]);
  float bestCost = std::numeric_limits<float>::max();
  for (int c = 0; c < kCells; ++c) {
    for (int r = 0; r < kCells; ++r) {
      if (danger[size_t(c)][size_t(r)])
        continue;
      const Vec2 centre = bomber_arena::CellCentre(c, r);
      // Distance decides, and the small terms only settle near ties. From (1.6, 0) the tiles at x
      // = 0 and x = 3.2 are both 1.6 away, but the outer one costs 0.032 more; a bias of length 1
      // shifts either by at most 0.0016, so the inner one wins.
      const float cost = (centre - from).Length() + 0.01f * centre.Length() -
                         0.001f * Vec2::Dot(centre - from, tieBias);
      if (cost < bestCost) {
        bestCost = cost;
        best = centre;
      }
    }
  }
  return best;
}

}  // namespace sg
