#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class FSNamePostion;
class Text;

// A character's name on the HUD, over its name holder (an off-screen marker places it): its text
// is the character's shown name, copied into the holder every frame. It leaves with its character.
class FSTrackLabel : public Component {
 public:
  Ref<FSNamePostion> holder;
  Ref<Text> label;

  void LateUpdate() override;
};

}  // namespace sg
