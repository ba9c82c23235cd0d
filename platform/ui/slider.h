#pragma once

#include <functional>

#include "platform/ui/pointer_handler.h"

namespace sg {

// A horizontal slider: dragging sets the value between minValue and maxValue.
class Slider : public PointerHandler {
 public:
  float minValue = 0;
  float maxValue = 1;
  float value() const { return value_; }
  void SetValue(float v);
  std::function<void(float)> onValueChanged;

  void OnPointerDown(const PointerEventData& e) override { SetFromPointer(e.position); }
  void OnDrag(const PointerEventData& e) override { SetFromPointer(e.position); }

 private:
  void SetFromPointer(Vec2 position);
  float value_ = 0;
};

}  // namespace sg
