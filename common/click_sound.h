#pragma once

#include "platform/ui/pointer_handler.h"

namespace sg {

// The click of a button whose handler makes no sound of its own (hub tiles, stand-in buttons).
// It plays through no object, so it is heard even when the click loads another scene.
class ClickSound : public PointerHandler {
 public:
  float volume = 0.8f;
  void OnPointerClick(const PointerEventData&) override;
};

}  // namespace sg
