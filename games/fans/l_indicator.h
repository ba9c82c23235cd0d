#pragma once

#include <string>
#include "platform/core/component.h"

#include "platform/core/ref.h"

namespace sg {

class OffScreenMarker;
class Text;

// The distance under a rival's arrow while the rival is off screen: whole units from the
// player's character, followed by " m".
class LIndicator : public Component {
 public:
  Ref<OffScreenMarker> marker;
  Ref<GameObject> from;  // the player's character
  Ref<Text> distance;

  void LateUpdate() override;
  static std::string Format(float units);
};

}  // namespace sg
