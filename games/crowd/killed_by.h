#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class Text;

// The panel after the player's elimination: who did it.
class KilledBy : public Component {
 public:
  Ref<Text> Killedname;
  void Show(const std::string& by);
};

}  // namespace sg
