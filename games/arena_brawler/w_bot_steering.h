#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"
#include "platform/time/routine.h"

namespace sg {

class Collider;
class NavMeshAgent;
class WCharacter;

// How a bot walks the arena (and the player's character under --autopilot): it wanders between
// points drawn on the navigation mesh, and chases a character that comes into its trigger volume
// for 4 to 8 s. It only steers while its character may walk.
class WBotSteering : public Component {
 public:
  static constexpr float kArrived = 3;        // a wander point this near is reached
  static constexpr float kStuckSpeed = 0.5f;  // slower than this: draw a new point

  float wanderSpeed = 4;
  float wanderRadius = 50;  // drawn from 30 .. 70 at the start
  Vec3 wanderPoint{};
  bool isAware = false;
  Ref<GameObject> followThisCharacter;
  Ref<NavMeshAgent> agent;
  Ref<WCharacter> character;

  // A new wander point near `from`: a random point within `radius`, moved onto the mesh, at
  // `from`'s height. False when the mesh has no point near it; `point` is then left as it was.
  static bool NextWanderPoint(Vec3 from, float radius, Vec3& point);

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void Steer(Vec3 destination);
  void Redraw();
  Routine ForgetLater();

  bool hasHeading_ = false;
  Vec3 heading_{};
};

}  // namespace sg
