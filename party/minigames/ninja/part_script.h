#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"

namespace sg {

class GameObject;
class NinjaScript;

// One body part of a ninja (on the joint's object, beside its collider). Another team's weapon
// takes `Damage` off the ninja's health, a hazard (a throwing star) three times that; the ninja's
// own parts and weapons never hurt it. A hit flashes the part white for 0.3 s, leaves a spark at
// the contact turned to its normal and pushes the hitter away from the part.
//
// The part's body also carries the colliders of what its joint holds (a weapon on a forearm);
// their contacts are the weapon's business, not the part's, so only this object's own
// colliders count.
class PartScript : public Component {
 public:
  PartScript();

  std::string MyTag;
  Ref<GameObject> WhiteLayer;
  float Damage = 10;
  Ref<NinjaScript> ninja;
  float force = 300;  // newtons on the hitter, for one step
  Prefab hitEffect;

  static constexpr float kFlashSeconds = 0.3f;

  void OnCollisionEnter(const Collision& collision) override;
  void HideWhite();
};

}  // namespace sg
