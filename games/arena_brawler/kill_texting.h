#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class Text;

// The HUD's count of the bots out: "淘汰 : " and the number.
class KillTexting : public Component {
 public:
  Ref<Text> text;
  void Update() override;
};

}  // namespace sg
