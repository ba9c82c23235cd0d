#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

namespace sg {

// Shows the stored coin total ("Coin") on its label every frame, so rewards granted by the host
// bridge appear at once.
class CoinText : public Component {
 public:
  Ref<Text> text;  // its own object's text when unset
  void Start() override;
  void Update() override;
};

}  // namespace sg
