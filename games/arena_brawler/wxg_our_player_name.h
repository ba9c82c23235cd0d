#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class Text;

// The player's own label shows the stored name.
class WXGOurPlayerName : public Component {
 public:
  Ref<Text> text;
  void Update() override;
};

}  // namespace sg
