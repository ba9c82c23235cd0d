/*
 * Places the label by its age as a share of the lifetime, measured from the position found in
 * Start, which also schedules the object's removal.
 */
#include "party/framework/tournament/floating_points.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/time/time.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace sg {

void FloatingPoints::Start() {
  if (auto* rt = gameObject().GetComponent<RectTransform>())
    start_ = rt->anchoredPosition;
  Destroy(&gameObject(), lifetime);
}

void FloatingPoints::Update() {
  age_ += Time::deltaTime();
  const float t = std::min(age_ / lifetime, 1.0f);
  // Quick at first, then easing to a stop.
  const float eased = 1 - (1 - t) * (1 - t);
  if (auto* rt = gameObject().GetComponent<RectTransform>())
    rt->anchoredPosition = start_ + Vec2{0, rise * eased};
  // Opaque for the first 60 percent, then a linear fade: t = 0.8 gives an alpha of 0.5.
  for (Text* text : gameObject().GetComponentsInChildren<Text>())
    text->color.a = t < 0.6f ? 1 : 1 - (t - 0.6f) / 0.4f;
}

}  // namespace sg
