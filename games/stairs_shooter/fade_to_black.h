#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {
class Image;
}

namespace sg::stairs {

// The full-screen fade before the next level: the image goes from clear to black over
// `clipLength` seconds once played.
class FadeToBlack : public Component {
 public:
  Ref<Image> image;
  float clipLength = 0.6f;

  void Play();
  bool playing() const { return playing_; }
  void Update() override;

 private:
  bool playing_ = false;
  float elapsed_ = 0;
};

}  // namespace sg::stairs
