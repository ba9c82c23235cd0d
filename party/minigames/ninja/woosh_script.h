#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"

namespace sg {

class NinjaScript;

// A ninja's weapon (on the weapon's object, beside its collider). Clashing with another team's
// weapon rings, sparks at the contact and pushes the other weapon away; its own team's parts
// and weapons are ignored.
class WooshScript : public Component {
 public:
  std::string MyTag;  // the owner's team, "RedTeam" ..
  Ref<NinjaScript> ninja;
  float force = 300;
  Prefab hitEffect;

  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace sg
