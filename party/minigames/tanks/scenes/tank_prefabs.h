#pragma once

#include <string>

#include "platform/core/prefab.h"
#include "platform/math/color.h"

namespace sg::tank_scene {

// Which rules a tank's projectiles follow.
enum class TankMode { kBattle, kDeathmatch, kFlag };

struct ProjectileDef {
  TankMode mode = TankMode::kBattle;
  bool laser = false;
  std::string myTag;  // capture the flag: the enemy side's tag
  Color colour = Color::White();
};

// The templates of the tank game. Each clone is built afresh, so templates are cheap to share.
Prefab ShellPrefab(const ProjectileDef& def);
// A turret's bolt: it plays by the mode's rules (a deathmatch tank it hits comes back).
Prefab TurretLaserPrefab(TankMode mode);
Prefab BigExplosionPrefab();
Prefab ImpactPrefab();
Prefab StarEffectPrefab();
Prefab ScorchPrefab();
Prefab WreckPrefab();
Prefab BoxPrefab();
Prefab PlanePrefab();

inline constexpr float kShellSpeed = 9;   // units per second
inline constexpr float kLaserSpeed = 16;  // the laser bonus and the turrets
inline constexpr float kPlaneSpeed = 4;

}  // namespace sg::tank_scene
