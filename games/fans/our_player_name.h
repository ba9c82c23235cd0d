#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class Text;

// The player's label over its character: the stored name, read every frame (the start stores
// the one chosen on the start screen).
class OurPlayerName : public Component {
 public:
  Ref<Text> label;
  void Update() override;
};

}  // namespace sg
