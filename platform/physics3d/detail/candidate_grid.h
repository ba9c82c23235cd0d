#pragma once

// Which objects of a query's candidate list a box may meet, found without looking at each of them.
// Internal to platform/physics3d.
//
// The list's fixed objects (static colliders that have not moved since the grid was built) are
// entered in the cells of a coarse grid over the two widest axes of their broadphase boxes; the
// others (bodies, controllers, colliders that move) are always candidates. A box meets an
// object's box only where their cells meet, so the cells a query box covers name every fixed
// object whose box it may meet, and skipping the rest skips only objects whose box it misses.
// Lists longer than 64 are not entered: every object is then a candidate.
#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <vector>

namespace sg::physics3d {

class CandidateGrid {
 public:
  // `fixed[i]`: whether objects[i] keeps its broadphase box until the grid is built again.
  void Build(const std::vector<btCollisionObject*>& objects, const std::vector<bool>& fixed);
  // The objects whose boxes may meet [lo, hi], as bits by list index (bit i: objects[i]).
  uint64_t Near(const btVector3& lo, const btVector3& hi) const;
  // False when the list was too long: Near is not to be asked then.
  bool usable() const { return usable_; }

 private:
  int Cell(int k, btScalar v) const;

  bool usable_ = false;
  uint64_t always_ = 0;
  uint64_t all_ = 0;
  int axis_[2] = {0, 1};
  btScalar origin_[2] = {0, 0};
  btScalar perCell_[2] = {1, 1};  // cells per unit
  int cells_[2] = {1, 1};
  std::vector<uint64_t> masks_;  // cells_[0] * cells_[1], row by row along axis_[0]
};

}  // namespace sg::physics3d
