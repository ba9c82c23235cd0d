#include "platform/present/nav_debug_items.h"

#include <vector>

#include "platform/nav/nav_debug_view.h"
#include "platform/nav/nav_mesh.h"

namespace sg {
namespace {

constexpr float kWidth = 0.06f;
// Above every game's sorting orders, so the lines are not hidden under see-through items.
constexpr int kSortingOrder = 30000;

}  // namespace

void AppendNavDebugItems(DrawList& list) {
  if (!NavMesh::debugDraw())
    return;
  std::vector<NavDebugStrip> strips;
  CollectNavDebugStrips(strips);
  for (NavDebugStrip& strip : strips) {
    Polyline line;
    line.points = std::move(strip.points);
    line.startColor = line.endColor = strip.color;
    line.startWidth = line.endWidth = kWidth;
    line.loop = strip.loop;
    line.sortingOrder = kSortingOrder;
    list.lines.push_back(std::move(line));
  }
}

}  // namespace sg
