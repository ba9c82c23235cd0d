/*
 * Maps a pointer's horizontal position to a value and reports changes through onValueChanged.
 */
#include "platform/ui/slider.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace sg {

void Slider::SetValue(float v) {
  // std::clamp needs its bounds in order, so this also allows minValue above maxValue.
  v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (v == value_)
    return;
  value_ = v;
  if (onValueChanged)
    onValueChanged(v);
}

void Slider::SetFromPointer(Vec2 position) {
  const auto* rt = gameObject().GetComponent<RectTransform>();
  if (rt == nullptr)
    return;
  const ScreenRect r = rt->screenRect();
  const float width = r.size().x;
  if (width <= 0)
    return;
  // Pointers past either end stick to it. On a rectangle 200 wide starting at 100, x = 150 gives
  // 0.25, or 2.5 in a range of 0 to 10.
  const float t = std::clamp((position.x - r.min.x) / width, 0.0f, 1.0f);
  SetValue(minValue + (maxValue - minValue) * t);
}

}  // namespace sg
