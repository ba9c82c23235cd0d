#include "games/fans/fans_arrow_spread.h"

#include <algorithm>
#include <cmath>

#include "common/off_screen_marker.h"
#include "platform/core/game_object.h"
#include "platform/screen/screen.h"
#include "platform/ui/rect_transform.h"

namespace sg {

namespace {
constexpr float kEdgeMin = 0.05f, kEdgeMax = 0.95f;

// Lays out positions (pixels along one edge, in [lo, hi]) at least `gap` apart, keeping their
// order: later ones move on, and the whole row moves back when it runs past the end.
void SpreadAlong(std::vector<float*>& row, float lo, float hi, float gap) {
  std::sort(row.begin(), row.end(), [](const float* a, const float* b) { return *a < *b; });
  for (size_t k = 0; k < row.size(); ++k) {
    *row[k] = std::max(*row[k], lo);
    if (k > 0)
      *row[k] = std::max(*row[k], *row[k - 1] + gap);
  }
  for (size_t k = row.size(); k-- > 0;) {
    *row[k] = std::min(*row[k], hi);
    if (k + 1 < row.size())
      *row[k] = std::min(*row[k], *row[k + 1] - gap);
  }
}
}  // namespace

void FansArrowSpread::Spread(std::vector<Vec2>& points, Vec2 size, float gap, Vec2 boxMin,
                             Vec2 boxMax) {
  // Each arrow stays on its edge: the sides move it up and down, the top and bottom sideways.
  // The bottom is two rows, either side of the stick's box.
  std::vector<Vec2> pixels;
  for (const Vec2& p : points)
    pixels.push_back({p.x * size.x, p.y * size.y});
  std::vector<float*> rows[6];  // left, right, top, bottom left, bottom right, bottom (no box)
  const bool box = boxMax.x > boxMin.x && boxMax.y > boxMin.y;
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec2& p = points[i];
    const bool side = std::fabs(p.x - 0.5f) > std::fabs(p.y - 0.5f);
    if (side)
      rows[p.x < 0.5f ? 0 : 1].push_back(&pixels[i].y);
    else if (p.y >= 0.5f)
      rows[2].push_back(&pixels[i].x);
    else if (!box || p.y >= boxMax.y)
      rows[5].push_back(&pixels[i].x);
    else
      rows[p.x <= (boxMin.x + boxMax.x) / 2 ? 3 : 4].push_back(&pixels[i].x);
  }
  // The sides stop a gap short of the corners, which belong to the top and bottom rows.
  SpreadAlong(rows[0], kEdgeMin * size.y + gap, kEdgeMax * size.y - gap, gap);
  SpreadAlong(rows[1], kEdgeMin * size.y + gap, kEdgeMax * size.y - gap, gap);
  SpreadAlong(rows[2], kEdgeMin * size.x, kEdgeMax * size.x, gap);
  SpreadAlong(rows[5], kEdgeMin * size.x, kEdgeMax * size.x, gap);
  SpreadAlong(rows[3], kEdgeMin * size.x, std::max(kEdgeMin, boxMin.x) * size.x, gap);
  SpreadAlong(rows[4], std::min(kEdgeMax, boxMax.x) * size.x, kEdgeMax * size.x, gap);
  for (size_t i = 0; i < points.size(); ++i)
    points[i] = {pixels[i].x / size.x, pixels[i].y / size.y};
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
  Spread(points, size, gap * scale, keepOutMin, keepOutMax);
  for (size_t i = 0; i < rects.size(); ++i)
    rects[i]->anchorMin = rects[i]->anchorMax = points[i];
}

}  // namespace sg
