#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class Animator;
class Image;

// The full-screen fade of the Human race's scene changes: when its animator's "Fade" trigger is
// set, the curtain image goes from clear to opaque over `seconds`.
class ScreenFade : public Component {
 public:
  Ref<Animator> anim;
  Ref<Image> curtain;
  float seconds = 0.6f;

  void Start() override;
  void Update() override;

 private:
  float elapsed_ = -1;  // below 0 while no fade runs
};

}  // namespace sg
