#pragma once

#include <array>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class GameObject;
class PartyMatch;
class Text;

// The deathmatch's controller, on "Main Camera" after its PartyMatch (a score match of two
// minutes that is never part of a tournament). A hit tank is switched off by the projectile and
// comes back 2 s later at its colour's spawn point under a short shield; every hit is a kill for
// the shooter's colour, shown on the kill labels. The colour with most kills wins; equal leaders
// win together; no kill at all is a draw.
class TankDeathmatchController : public Component {
 public:
  TankDeathmatchController();

  static constexpr float kRespawnSeconds = 2;
  static constexpr float kLightSeconds = 1;

  Ref<PartyMatch> match;
  std::array<bool, 4> IsActive{};  // a respawn of that colour is pending
  std::array<Ref<GameObject>, 4> LightAnimation;
  std::array<Ref<GameObject>, 4> SpawnTransform;
  std::array<Ref<Text>, 4> ColorText;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  void AddRed() { AddKill(0); }
  void AddBlue() { AddKill(1); }
  void AddGreen() { AddKill(2); }
  void AddYellow() { AddKill(3); }
  void AddKill(int slot);

  // The timed respawn steps of each colour (reached by name).
  void Active(int slot);
  void AnimOff(int slot);

 private:
  void ScheduleRespawns();

  std::vector<Ref<GameObject>> tanks_;  // every tank in the match, in list order
};

}  // namespace sg
