#pragma once

#include <string>

#include "platform/ui/graphic.h"

namespace sg {

enum class TextAnchor {
  kUpperLeft,
  kUpperCenter,
  kUpperRight,
  kMiddleLeft,
  kMiddleCenter,
  kMiddleRight,
  kLowerLeft,
  kLowerCenter,
  kLowerRight,
};

// A UTF-8 label. The font covers Latin, Cyrillic and Chinese; the size is in reference units.
class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }
  std::string text;
  float fontSize = 40;
  TextAnchor alignment = TextAnchor::kMiddleCenter;
  bool wrap = true;
  bool bold = false;
  float lineSpacing = 1;
  Color outlineColor = Color::Clear();
};

}  // namespace sg
