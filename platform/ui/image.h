#pragma once

#include "platform/graphics/sprite.h"
#include "platform/render/quad_style.h"
#include "platform/ui/graphic.h"

namespace sg {

class Image : public Graphic {
 public:
  Sprite sprite;
  FillMethod fillMethod = FillMethod::kNone;
  float fillAmount = 1;  // 0..1
  int fillOrigin = 0;    // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0..3
  bool fillClockwise = true;
  Color outlineColor = Color::Clear();
  float outlineWidth = 0;  // reference units
};

}  // namespace sg
