/*
 * Computes an element's screen rectangle afresh on each call by recursing up to its canvas or root
 * and laying out each level on the way back down. Nothing is cached, so a change to an anchor,
 * size or scale shows in the next screenRect call.
 */
#include "platform/ui/rect_transform.h"

#include "platform/core/game_object.h"
#include "platform/screen/screen.h"
#include "platform/ui/canvas.h"

namespace sg {

namespace {

struct Layout {
  ScreenRect rect;
  Vec2 scale;  // accumulated local scale of the ancestors and the element
};

Layout LayoutOf(const GameObject& go, float canvasScale) {
  // The recursion ends here with the full screen and a scale of 1; the canvas's own RectTransform
  // and local scale play no part.
  if (go.GetComponent<Canvas>() != nullptr || go.transform().parent() == nullptr) {
    return {{{0, 0}, {float(Screen::width()), float(Screen::height())}}, {1, 1}};
  }
  const Layout parent = LayoutOf(go.transform().parent()->gameObject(), canvasScale);
  const auto* rt = go.GetComponent<RectTransform>();
  if (rt == nullptr)
    return parent;  // a plain grouping object takes its parent's rectangle
  const Vec2 pmin = parent.rect.min, psize = parent.rect.size();
  // Holds the ancestors' scale without the element's own, which is applied further down to the
  // finished size.
  const Vec2 s = parent.scale * canvasScale;
  const Vec2 boxMin{pmin.x + psize.x * rt->anchorMin.x, pmin.y + psize.y * rt->anchorMin.y};
  const Vec2 boxMax{pmin.x + psize.x * rt->anchorMax.x, pmin.y + psize.y * rt->anchorMax.y};
  const Vec2 box = boxMax - boxMin;
  // Matching anchors give an empty box, so the size is sizeDelta alone: 100 units at scale 2 are
  // 200 pixels. Anchors 0 and 1 in an 800-pixel parent with sizeDelta -20 give 760.
  Vec2 size{box.x + rt->sizeDelta.x * s.x, box.y + rt->sizeDelta.y * s.y};
  const Vec2 ref{boxMin.x + box.x * rt->pivot.x + rt->anchoredPosition.x * s.x,
                 boxMin.y + box.y * rt->pivot.y + rt->anchoredPosition.y * s.y};
  const Vec3 local = go.transform().localScale();
  size = {size.x * local.x, size.y * local.y};
  // Placing the corner from the scaled size keeps the pivot still: with the pivot at 0.5 and ref
  // at 400, growing from 200 to 220 pixels moves the left edge from 300 to 290.
  const Vec2 min{ref.x - size.x * rt->pivot.x, ref.y - size.y * rt->pivot.y};
  return {{min, min + size}, {parent.scale.x * local.x, parent.scale.y * local.y}};
}

}  // namespace

Canvas* RectTransform::canvas() const {
  return gameObject().GetComponentInParent<Canvas>();
}

float RectTransform::scaleFactor() const {
  const Canvas* c = canvas();
  return c ? c->scaleFactor() : 1.0f;
}

ScreenRect RectTransform::screenRect() const {
  return LayoutOf(gameObject(), scaleFactor()).rect;
}

}  // namespace sg
