#pragma once

#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"

namespace sg {

class Rigidbody;

// A throwing star. Made as part of a burst, it leaves the burst at once and flies along its own
// right direction at `Speed`, spinning; the first thing it hits ends it with a small explosion,
// and it goes by itself after `LifeTime`. Stars are tagged "Hazard": a ninja's part takes three
// times its damage from one.
class ShurikanScript : public Component {
 public:
  Prefab SmallExplosion;
  float LifeTime = 10;
  float Speed = 20;
  Ref<Rigidbody> rb;
  Ref<GameObject> look;  // the drawn star, spun Speed degrees a frame

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  bool spent_ = false;
};

}  // namespace sg
