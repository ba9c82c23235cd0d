#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class GameObject;
class Rigidbody2D;

// Anything that travels a route (the ships, and swimmers or fliers of the scenery): every
// physics step it turns its local x towards the current waypoint, is pushed along it while it is
// slow enough, and moves on to the next waypoint within 4.5 units of this one (after the last,
// back to the first). A ship (`IsShip`) is gone when it enters the trigger tagged "Finish" at the
// end of the route.
class SharkScript : public Component {
 public:
  bool IsShip = false;
  bool IsBats = false;                 // caps its speed at `MaxSpeed` instead of 3
  Ref<GameObject> Path;                // its children are the waypoints, in order
  std::vector<Ref<GameObject>> nodes;  // the waypoints
  float MoveSpeed = 0;                 // speed at the last physics step
  float speed = 5;                     // driving force
  float MaxSpeed = 5;
  int curnode = 0;
  Ref<Rigidbody2D> rb;
  uint64_t sunkInFrame = 0;  // the frame a ball sank this ship in (0: afloat)

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  static constexpr float kWaypointReach = 4.5f;
  static constexpr float kShipSpeedCap = 3;

 private:
  void ReadPath();
};

}  // namespace sg
