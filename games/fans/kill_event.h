#pragma once

#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"

namespace sg {

class ControlScript;

// The eating rule, on the part of every character that rivals touch: a character with more fans
// eats a smaller one on contact, once the first seconds of the match are over. An eaten computer
// character leaves the field and its fans go over to the eater; the eaten player ends the match.
class KillEvent : public Component {
 public:
  Prefab particleExplosion;  // the burst where a character is eaten
  Ref<GameObject> text;      // the eliminated screen, shown when the player is eaten
  Ref<GameObject> button;    // its retry button
  static bool isend;         // the player has been eaten; the end screen has not acted yet

  // No character eats while the clock shows more than this many seconds.
  static constexpr int kGraceClock = 109;

  void OnTriggerEnter(Collider& other) override;
  // E (this part's character) meets V: what the rule decides, applied. Returns whether anyone
  // was eaten.
  bool Meet(ControlScript& eater, ControlScript& victim, const Collider& victimPart);

 private:
  void EatComputer(ControlScript& eater, ControlScript& victim, const Collider& victimPart);
  void EatPlayer(ControlScript& victim, const Collider& victimPart);
  void Burst(const Collider& victimPart);
};

}  // namespace sg
