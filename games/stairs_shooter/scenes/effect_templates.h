#pragma once

#include "platform/core/prefab.h"

namespace sg::stairs_scene {

// The small things a volley makes: bullets, flashes, blood, dust and coins.
Prefab BulletTemplate();
Prefab EnemyBulletTemplate();
Prefab MuzzleFlashTemplate();
Prefab BloodBurstTemplate();
Prefab ImpactTemplate();
Prefab WalkPuffTemplate();
Prefab CoinTemplate();

// The bullets' layer: they never meet each other.
int BulletLayer();

}  // namespace sg::stairs_scene
