#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/prefab.h"

namespace sg {

class Collider2D;

// A shell or a laser bolt. It leaves along its local x axis with one impulse and bursts on the
// first thing it meets, except its own shooter and the shooter's other projectiles (they carry
// the shooter's name). What a hit does depends on the game:
//   tank battle: the tank is destroyed;
//   deathmatch (`IsDeathMatch`): the tank is switched off for its respawn, the shooter scores;
//   capture the flag (`IsCaptureFlag`): an enemy tank is switched off and drops the flag it
//     carried, which goes back home.
// A shielded tank is "Untagged": the projectile bursts on it without harm. A crate tagged
// "Hazard" breaks. A projectile that meets nothing at all is gone after `LifeTime`.
class BooletScript : public Component {
 public:
  Prefab BigExplosion;
  Prefab Scorch;  // optional
  float ForcePower = 1;
  Prefab Explosion;  // the small impact burst
  bool IsDeathMatch = false;
  bool IsCaptureFlag = false;
  std::string PlayerTag;
  std::string MyTag;
  float LifeTime = 8;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  void HitTank(GameObject& tank);
  void Credit();
  void Burst();

  float age_ = 0;
  bool burst_ = false;
};

}  // namespace sg
