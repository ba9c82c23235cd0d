#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class Animator;
class NavMeshAgent;

// A walker test figure: it fires "Run" at start; each frame it sends its navigation agent (on
// its object) to `target`'s position and fires "Idle" while within 2 units of it. Without an
// agent, or off the mesh, it stays where the scene put it.
class AgentTest : public Component {
 public:
  static constexpr float kIdleDistance = 2;

  Ref<Animator> anim;
  Ref<GameObject> target;

  void Start() override;
  void Update() override;

 private:
  Ref<NavMeshAgent> agent_;
};

}  // namespace sg
