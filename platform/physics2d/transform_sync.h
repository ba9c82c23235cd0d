#pragma once

namespace sg {

class Rigidbody2D;

// The one rule by which transforms and bodies meet (README.md, "Transform writes").
//
// Before a step, a body whose transform game code changed since the last write-back (or which
// has a MovePosition/MoveRotation request) goes there:
//   - static: placed directly;
//   - kinematic: travels there during the step (velocity for one step), pushing dynamic bodies
//     and sweeping through static and kinematic ones for contacts;
//   - dynamic: the rotation is set directly; the displacement is travelled during the step as an
//     added velocity, so walls stop it, it pushes what it runs into, and contacts fire. Friction
//     does not brake the move. After the step the added velocity is taken out again, except for
//     the part contacts already removed, so the body does not bounce back from a wall.
// A displacement longer than the teleport distance (or a kinematic turn of more than 80 degrees)
// is a placement, not a move. A body created since the last step is placed.
void SyncBeforeStep(Rigidbody2D& body, float dt, float teleportDistance);
// After the step: undo the move velocities, apply position freezes, and write the body's pose to
// its transform (dynamic and kinematic bodies).
void SyncAfterStep(Rigidbody2D& body);
// Puts the body at its transform's pose at once and remembers that pose as written.
void PlaceAtTransform(Rigidbody2D& body);

}  // namespace sg
