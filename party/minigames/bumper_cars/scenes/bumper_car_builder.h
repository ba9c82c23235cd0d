#pragma once

#include "platform/core/prefab.h"

namespace sg {

class BallPlayerscript;
class BumperCarGameController;
class GameObject;
struct BumperArena;

namespace bumper_scene {

struct BuiltArena;

// The car of `slot` on its track, named and tagged for the match ("PlayerRed"..., "Player") and
// left inactive. `bot`: driven by the bot logic from the start (--autopilot humans).
BallPlayerscript* BuildCar(GameObject* parent, int slot, const BumperArena& arena,
                           const BuiltArena& built, BumperCarGameController& controller, bool bot);
// The ball template: spawn layer, slick circle, launch speed.
Prefab BallPrefab(const BumperArena& arena);
Prefab ExplosionPrefab();

}  // namespace bumper_scene
}  // namespace sg
