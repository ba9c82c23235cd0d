#include "platform/render/frame_damage.h"

#include <algorithm>
#include <cmath>

#include "platform/render/render_batches.h"

namespace sg {

namespace {

// Beyond this share of the screen a partial redraw saves too little to be worth it.
constexpr float kMostOfTheScreen = 0.6f;

bool SameWorld(const DrawList& a, const DrawList& b) {
  return a.cameras == b.cameras && a.light == b.light && a.meshes == b.meshes &&
         a.sprites == b.sprites && a.particles == b.particles && a.lines == b.lines;
}

void Grow(UiBounds& box, bool& any, const UiBounds& add) {
  if (!any) {
    box = add;
    any = true;
    return;
  }
  box.x0 = std::min(box.x0, add.x0);
  box.y0 = std::min(box.y0, add.y0);
  box.x1 = std::max(box.x1, add.x1);
  box.y1 = std::max(box.y1, add.y1);
}

}  // namespace

std::optional<DamageRect> UiDamage(const DrawList& before, const DrawList& after, int width,
                                   int height) {
  if (before.ui.size() != after.ui.size() || !SameWorld(before, after))
    return std::nullopt;
  UiBounds box;
  bool any = false;
  for (size_t i = 0; i < after.ui.size(); ++i) {
    if (before.ui[i] == after.ui[i])
      continue;
    Grow(box, any, UiQuadBounds(before.ui[i]));
    Grow(box, any, UiQuadBounds(after.ui[i]));
  }
  if (!any)
    return DamageRect{};
  // A pixel away on every side: rasterization rounds at the quad's edge.
  const int x0 = std::clamp(static_cast<int>(std::floor(box.x0)) - 1, 0, width);
  const int y0 = std::clamp(static_cast<int>(std::floor(box.y0)) - 1, 0, height);
  const int x1 = std::clamp(static_cast<int>(std::ceil(box.x1)) + 1, 0, width);
  const int y1 = std::clamp(static_cast<int>(std::ceil(box.y1)) + 1, 0, height);
  const DamageRect rect{x0, y0, x1 - x0, y1 - y0};
  if (float(rect.width) * float(rect.height) > kMostOfTheScreen * float(width) * float(height))
    return std::nullopt;
  return rect;
}

}  // namespace sg
