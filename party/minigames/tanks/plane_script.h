#pragma once

#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"

namespace sg {

class Collider2D;
class GameObject;

// The bonus plane: it flies straight across the arena with one impulse along its local x axis,
// drops one box a moment (0.1 to 0.5 s) after it enters each drop zone ("SpawnPos") and is gone
// when it reaches a "Finish" zone beyond the far wall.
class PlaneScript : public Component {
 public:
  float ForcePower = 1;
  Prefab Box;
  Ref<GameObject> SpawnTransform;  // the drop point under the plane
  float WaitTime = 0;
  bool IsPosition = false;
  float RandomCount = 0.3f;
  float LifeTime = 20;  // a plane that never meets its "Finish" goes anyway

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  float age_ = 0;
};

}  // namespace sg
