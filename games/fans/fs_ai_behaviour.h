#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace sg {

class ControlScript;
class NavMeshAgent;

// A computer character: it wanders the field and heads for the fans it notices; it never
// pursues other characters (eating happens on contact only). With --autopilot the player's
// character walks with it too.
class FSAiBehaviour : public Component {
 public:
  float wanderSpeed = 4;
  float wanderRadius = 50;  // drawn from 30..70 when it starts
  Vec3 wanderPoint;
  Ref<NavMeshAgent> agent;
  bool tracking = false;
  Vec3 trackedPoint;
  int StoredMINIBOTCOLLECTED = 0;  // the fan count last seen

  static constexpr float kArrived = 3;
  static constexpr float kStuckSpeed = 1;

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;

  // A random point within the wander radius, moved onto the walkable field, at its own height.
  Vec3 NewWanderPoint() const;

 private:
  void HeadFor(Vec3 point);
  ControlScript* control_ = nullptr;
  Vec3 heading_;
  bool hasHeading_ = false;
};

}  // namespace sg
