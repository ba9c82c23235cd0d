/*
 * Stacks the active children that have a RectTransform, centred on the parent. Heights are summed
 * first because the top edge depends on the total, and the work repeats each frame, so banners
 * that appear or vanish are recentred.
 */
#include "party/framework/banner_stack.h"

#include <vector>

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace sg {

void BannerStack::LateUpdate() {
  Arrange();
}

void BannerStack::Arrange() {
  std::vector<RectTransform*> shown;
  float height = 0;
  for (Transform* child : transform().children()) {
    auto* rt = child->gameObject().GetComponent<RectTransform>();
    if (rt == nullptr || !child->gameObject().activeSelf())
      continue;
    shown.push_back(rt);
    height += rt->sizeDelta.y;
  }
  if (shown.empty())
    return;
  // Heights 100 and 60 with spacing 20 give 180, so top is 90 and the centres land at 40 and -60.
  height += spacing * float(shown.size() - 1);
  float top = height / 2;
  for (RectTransform* rt : shown) {
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {0, top - rt->sizeDelta.y / 2};
    top -= rt->sizeDelta.y + spacing;
  }
}

}  // namespace sg
