#pragma once

#include "platform/core/component.h"
#include "platform/math/vec.h"

namespace sg {

class Canvas;

// An axis-aligned rectangle in screen pixels, origin at the bottom-left.
struct ScreenRect {
  Vec2 min;
  Vec2 max;
  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
};

// The layout of a user-interface element inside its parent's rectangle (the canvas for top-level
// elements). Anchors are fractions of the parent rectangle; `anchoredPosition` and `sizeDelta`
// are in the canvas's reference units and scale with the canvas. The object's local scale is
// applied around the pivot (button pulses).
class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100, 100};

  // Helpers for scene code.
  RectTransform& Place(Vec2 anchor, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    return *this;
  }
  RectTransform& Stretch(Vec2 insetMin = {}, Vec2 insetMax = {}) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    anchoredPosition = (insetMin - insetMax) * 0.5f;
    sizeDelta = -(insetMin + insetMax);
    return *this;
  }

  // Current rectangle in screen pixels, including the scale of this element and its ancestors.
  ScreenRect screenRect() const;
  Canvas* canvas() const;
  float scaleFactor() const;
};

}  // namespace sg
