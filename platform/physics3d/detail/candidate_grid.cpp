#include "platform/physics3d/detail/candidate_grid.h"

#include <algorithm>
#include <cmath>

namespace sg::physics3d {

namespace {

constexpr int kMaxCells = 32;  // per axis
constexpr size_t kMaxObjects = 64;

bool Finite(const btVector3& v) {
  return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
}

}  // namespace

void CandidateGrid::Build(const std::vector<btCollisionObject*>& objects,
                          const std::vector<bool>& fixed) {
  usable_ = objects.size() <= kMaxObjects;
  always_ = 0;
  masks_.clear();
  if (!usable_)
    return;
  all_ = objects.size() == kMaxObjects ? ~uint64_t(0) : (uint64_t(1) << objects.size()) - 1;
  // The fixed objects' bounds, and which of them can be entered.
  btVector3 lo(0, 0, 0), hi(0, 0, 0);
  std::vector<bool> entered(objects.size(), false);
  bool any = false;
  for (size_t i = 0; i < objects.size(); ++i) {
    const btBroadphaseProxy* proxy = objects[i]->getBroadphaseHandle();
    if (!fixed[i] || proxy == nullptr || !Finite(proxy->m_aabbMin) || !Finite(proxy->m_aabbMax)) {
      always_ |= uint64_t(1) << i;
      continue;
    }
    entered[i] = true;
    if (!any) {
      lo = proxy->m_aabbMin;
      hi = proxy->m_aabbMax;
      any = true;
    } else {
      lo.setMin(proxy->m_aabbMin);
      hi.setMax(proxy->m_aabbMax);
    }
  }
  // The two widest axes.
  const btVector3 extent = hi - lo;
  const int narrow = extent.minAxis();
  axis_[0] = narrow == 0 ? 1 : 0;
  axis_[1] = narrow == 2 ? 1 : 2;
  for (int k = 0; k < 2; ++k) {
    const btScalar width = extent[axis_[k]];
    cells_[k] = width > 0 ? kMaxCells : 1;
    origin_[k] = lo[axis_[k]];
    perCell_[k] = width > 0 ? btScalar(cells_[k]) / width : 1;
  }
  masks_.assign(size_t(cells_[0]) * size_t(cells_[1]), 0);
  // Bullet gives an object its first box without the contact margin that every later update
  // adds: entered with room for it, a box may grow by that much and keep its cells.
  const btScalar room = 2 * gContactBreakingThreshold;
  for (size_t i = 0; i < objects.size(); ++i) {
    if (!entered[i])
      continue;
    const btBroadphaseProxy* proxy = objects[i]->getBroadphaseHandle();
    const int x0 = Cell(0, proxy->m_aabbMin[axis_[0]] - room);
    const int x1 = Cell(0, proxy->m_aabbMax[axis_[0]] + room);
    const int y0 = Cell(1, proxy->m_aabbMin[axis_[1]] - room);
    const int y1 = Cell(1, proxy->m_aabbMax[axis_[1]] + room);
    for (int x = x0; x <= x1; ++x) {
      for (int y = y0; y <= y1; ++y)
        masks_[size_t(x) * size_t(cells_[1]) + size_t(y)] |= uint64_t(1) << i;
    }
  }
}

// Non-decreasing in v, so a value inside a box falls in the box's cells.
int CandidateGrid::Cell(int k, btScalar v) const {
  const btScalar f = (v - origin_[k]) * perCell_[k];
  if (!(f >= 0))
    return 0;
  if (f >= btScalar(cells_[k]))
    return cells_[k] - 1;
  return std::min(int(f), cells_[k] - 1);
}

uint64_t CandidateGrid::Near(const btVector3& lo, const btVector3& hi) const {
  // A box with a NaN bound meets every box (no comparison with it fails).
  if (std::isnan(lo[axis_[0]]) || std::isnan(lo[axis_[1]]) || std::isnan(hi[axis_[0]]) ||
      std::isnan(hi[axis_[1]]))
    return all_;
  uint64_t near = always_;
  // Either way round: an upside-down box still meets the boxes that hold it.
  const int xa = Cell(0, lo[axis_[0]]), xb = Cell(0, hi[axis_[0]]);
  const int ya = Cell(1, lo[axis_[1]]), yb = Cell(1, hi[axis_[1]]);
  const int x0 = std::min(xa, xb), x1 = std::max(xa, xb);
  const int y0 = std::min(ya, yb), y1 = std::max(ya, yb);
  for (int x = x0; x <= x1; ++x) {
    const uint64_t* row = masks_.data() + size_t(x) * size_t(cells_[1]);
    for (int y = y0; y <= y1; ++y)
      near |= row[y];
  }
  return near;
}

}  // namespace sg::physics3d
