#pragma once

#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"

namespace sg {

class Rigidbody2D;
class SeaBattleController;

// One cannonball, named after its cannon's colour ("ShipRed" ...). When it starts it gets one
// impulse of `ForcePower` along its local x and is removed after `LifeTime` in any case. The
// water slows it (the body's drag); at `kSinkSpeed` or less it splashes where it is. A ball that
// meets a ship sinks it: a ship of its own name costs its colour a point ("-1"), any other ship
// earns one ("+1"); the ship leaves a wreck, the ball an explosion, both are gone. Balls that
// reach one ship in the same step all count. Only ships count: a ball never removes cannons,
// the shore or other balls.
class CannonBallScript : public Component {
 public:
  Prefab ShipRuin;
  Prefab Splash;
  Prefab BigExplosion;
  float ForcePower = 1;
  Prefab ScoreText;  // a pop-up with a child text named "Text"
  float LifeTime = 3.5f;
  Ref<SeaBattleController> Controller;
  Ref<Rigidbody2D> rb;
  float MoveSpeed = 0;

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;

  static constexpr float kSinkSpeed = 3.5f;

 private:
  void PopUp(Vec3 at, const char* text);

  bool spent_ = false;  // it sank or hit: nothing more happens to it
  bool moved_ = false;  // it has been through a physics step since the launch
};

}  // namespace sg
