#include "games/fans/fans_arrow_spread.h"

#include <algorithm>
#include <cmath>

#include "common/off_screen_marker.h"
#include "platform/core/game_object.h"
#include "platform/screen/screen.h"
#include "platform/ui/rect_transform.h"

namespace sg {

void FansArrowSpread::Spread(std::vector<Vec2>& points, Vec2 size, float gap) {
  // A few rounds settle a handful of arrows; each round moves the later of a close pair away
  // from the earlier, along the edge (x on the top and bottom edges, y on the sides). Arrows at
  // the very ends of an edge may still meet: seven rivals rarely crowd one corner.
  for (int round = 0; round < 6; ++round) {
    bool moved = false;
    for (size_t i = 0; i < points.size(); ++i) {
      for (size_t j = i + 1; j < points.size(); ++j) {
        const Vec2 a{points[i].x * size.x, points[i].y * size.y};
        const Vec2 b{points[j].x * size.x, points[j].y * size.y};
        if (Vec2::Distance(a, b) >= gap)
          continue;
        const bool side = std::fabs(points[j].x - 0.5f) > std::fabs(points[j].y - 0.5f);
        Vec2& p = points[j];
        if (side) {
          const float dir = b.y >= a.y ? 1.0f : -1.0f;
          p.y = std::clamp((a.y + dir * gap) / size.y, 0.05f, 0.95f);
        } else {
          // Along the top and bottom the later arrow goes outwards, away from the middle (and
          // the stick there), so spreading never pushes an arrow back into it.
          const float dir = a.x >= size.x / 2 ? 1.0f : -1.0f;
          p.x = std::clamp((a.x + dir * gap) / size.x, 0.05f, 0.95f);
        }
        moved = true;
      }
    }
    if (!moved)
      return;
  }
}

void FansArrowSpread::KeepOut(std::vector<Vec2>& points, Vec2 boxMin, Vec2 boxMax) {
  for (Vec2& p : points) {
    if (p.x <= boxMin.x || p.x >= boxMax.x || p.y <= boxMin.y || p.y >= boxMax.y)
      continue;
    p.x = (p.x - boxMin.x < boxMax.x - p.x) ? boxMin.x : boxMax.x;
  }
}

void FansArrowSpread::LateUpdate() {
  std::vector<Vec2> points;
  std::vector<RectTransform*> rects;
  for (const Ref<OffScreenMarker>& marker : markers) {
    OffScreenMarker* m = marker.get();
    if (m == nullptr || !m->gameObject().activeInHierarchy() || m->placement().onScreen)
      continue;
    auto* rect = m->gameObject().GetComponent<RectTransform>();
    if (rect == nullptr)
      continue;
    points.push_back(rect->anchorMin);
    rects.push_back(rect);
  }
  if (points.empty())
    return;
  auto* area = transform().parent() != nullptr
                   ? transform().parent()->gameObject().GetComponent<RectTransform>()
                   : nullptr;
  const Vec2 size = area != nullptr ? area->screenRect().size()
                                    : Vec2{float(Screen::width()), float(Screen::height())};
  const float scale = float(Screen::height()) / 1920.0f;
  KeepOut(points, keepOutMin, keepOutMax);
  Spread(points, size, gap * scale);
  for (size_t i = 0; i < rects.size(); ++i)
    rects[i]->anchorMin = rects[i]->anchorMax = points[i];
}

}  // namespace sg
