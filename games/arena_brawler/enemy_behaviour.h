#pragma once

#include "games/arena_brawler/w_character.h"

namespace sg {

struct Collision;

// A computer character: walks with its steering (WBotSteering), lifts any character it bumps
// into without a roll, throws 3 to 6 s later, and when it falls below the arena records its
// podium place, counts as out and credits its last carrier.
class EnemyBehaviour : public WCharacter {
 public:
  bool isjump = false;  // lifted and not landed yet: its agent is off

  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;

 protected:
  void OnLifted() override;

 private:
  void FallOut();
};

}  // namespace sg
