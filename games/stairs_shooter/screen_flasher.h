#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {
class Image;
}

namespace sg::stairs {

// A white flash over the screen and a camera shake, for a headshot.
class ScreenFlasher : public Component {
 public:
  static Ref<ScreenFlasher> instance;
  Ref<Image> flashImage;
  float flashSeconds = 0.25f;
  float peakAlpha = 0.55f;

  void Awake() override { instance = this; }
  void Update() override;
  void Flash();

 private:
  float age_ = -1;
};

}  // namespace sg::stairs
