#pragma once

// Bullet's sequential impulse solver, with its passes shortened for groups of bodies locked to
// the side plane (ragdolls seen from the side). Internal to platform/physics3d.
//
// Such a body cannot move along z nor turn about x or y: the solver's velocity changes on those
// axes stay zero, so every row's products with them add nothing. For a group whose bodies are
// all locked that way (or do not move at all) and whose joints are all planar, a pass leaves
// those products out and skips the per-joint pass that planar joints do not use; every other
// term is computed as Bullet computes it, in the same order, so the impulses and velocities come
// out the same. Any other group is solved by Bullet's own passes.
#include <btBulletDynamicsCommon.h>

namespace sg::physics3d {

class PlanarSolver final : public btSequentialImpulseConstraintSolver {
 public:
  btScalar solveSingleIteration(int iteration, btCollisionObject** bodies, int numBodies,
                                btPersistentManifold** manifolds, int numManifolds,
                                btTypedConstraint** constraints, int numConstraints,
                                const btContactSolverInfo& info, btIDebugDraw* debugDraw) override;

 private:
  // Whether the group being solved may take the shortened passes (decided on its first pass).
  bool Planar(btTypedConstraint** constraints, int numConstraints,
              const btContactSolverInfo& info) const;
  bool planar_ = false;
};

}  // namespace sg::physics3d
