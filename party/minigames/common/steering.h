#pragma once

#include "platform/math/vec.h"

namespace sg::steering {

// Steering in the playfield plane, for bots that chase or run (ghost figures flee the ghosts;
// chasers seek). Accelerations are in units per second squared, speeds in units per second.

// Full acceleration towards `target` (zero when already there).
Vec2 Seek(Vec2 position, Vec2 target, float maxAcceleration);
// Full acceleration straight away from `threat` (zero when on top of it: no way is away).
Vec2 Flee(Vec2 position, Vec2 threat, float maxAcceleration);
// One step: `velocity` plus `acceleration` × `dt`, its length capped at `maxSpeed`.
// `capped` tells whether the cap applied (the ghost figures' run animation follows it).
Vec2 Integrate(Vec2 velocity, Vec2 acceleration, float dt, float maxSpeed, bool* capped = nullptr);

}  // namespace sg::steering
