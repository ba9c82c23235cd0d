#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class Animator;

// A walker test figure: it fires "Run" at start and "Idle" each frame while within 2 units of
// `target`. Steering it towards the target needs a navigation-mesh agent, which the engine does
// not offer yet; until then the figure stays where the scene put it.
class AgentTest : public Component {
 public:
  static constexpr float kIdleDistance = 2;

  Ref<Animator> anim;
  Ref<GameObject> target;

  void Start() override;
  void Update() override;
};

}  // namespace sg
