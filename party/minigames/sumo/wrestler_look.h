#pragma once

#include <array>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class GameObject;
class SumoPlayer;

// What shows that a wrestler charges: its hands reach forward and dust flies behind it. Only the
// picture; the rules are SumoPlayer's.
class WrestlerLook : public Component {
 public:
  Ref<SumoPlayer> wrestler;
  std::array<Ref<GameObject>, 2> hands;
  Ref<GameObject> dust;
  float handRest = 0.41f;   // how far forward the hands are, standing
  float handReach = 0.62f;  // and charging

  void LateUpdate() override;
};

}  // namespace sg
