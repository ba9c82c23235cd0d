/*
 * Runs Bullet's sequential-impulse iterations with arithmetic only for x, y and the turn about z
 * when the whole group is locked to that plane. Iteration 0 decides whether this holds and stores
 * the answer in planar_; otherwise the passes go to the base class. The short pass works on the
 * base solver's own row and body pools, so what rows share is the bodies' velocity changes and
 * their accumulated impulses. Joint rows come first, then contacts, then friction, which depends
 * on the contact impulses.
 */
#include "platform/physics3d/detail/planar_solver.h"

#include "platform/physics3d/detail/planar_joint.h"

namespace sg::physics3d {

namespace {

// The helpers run once or twice per row and pass: inlined into the passes.

// What a row's velocity change along it is, for bodies locked to the plane z = const: the linear
// parts on x and y, the angular part about z. Bullet sums (x + y) + z for each dot product; the
// left-out products are with velocity changes that stay zero.
[[gnu::always_inline]] inline btScalar PlanarVelocity(const btSolverConstraint& c,
                                                      const btSolverBody& a,
                                                      const btSolverBody& b) {
  const btVector3& la = a.m_deltaLinearVelocity;
  const btVector3& lb = b.m_deltaLinearVelocity;
  const btScalar va = (c.m_contactNormal1.x() * la.x() + c.m_contactNormal1.y() * la.y()) +
                      c.m_relpos1CrossNormal.z() * a.m_deltaAngularVelocity.z();
  const btScalar vb = (c.m_contactNormal2.x() * lb.x() + c.m_contactNormal2.y() * lb.y()) +
                      c.m_relpos2CrossNormal.z() * b.m_deltaAngularVelocity.z();
  // The result is an impulse still to be limited, not a velocity. With m_rhs 3, no impulse so far,
  // va 2, vb -1 and m_jacDiagABInv 0.5, it is 3 - 1 + 0.5 = 2.5. The two sides are subtracted
  // separately, as Bullet does, because adding them first could round differently.
  btScalar delta = c.m_rhs - btScalar(c.m_appliedImpulse) * c.m_cfm;
  delta -= va * c.m_jacDiagABInv;
  delta -= vb * c.m_jacDiagABInv;
  return delta;
}

// btSolverBody::internalApplyImpulse on the axes a locked body moves along and turns about.
[[gnu::always_inline]] inline void ApplyPlanar(btSolverBody& body, const btVector3& normal,
                                               const btVector3& angular, btScalar impulse) {
  // Solver bodies with no rigid body behind them stand for things that do not move, so they take
  // no impulse.
  if (body.m_originalBody == nullptr)
    return;
  const btVector3& inverseMass = body.m_invMass;
  body.m_deltaLinearVelocity.setX(body.m_deltaLinearVelocity.x() +
                                  normal.x() * inverseMass.x() * impulse * body.m_linearFactor.x());
  body.m_deltaLinearVelocity.setY(body.m_deltaLinearVelocity.y() +
                                  normal.y() * inverseMass.y() * impulse * body.m_linearFactor.y());
  // No inverse mass here: the angular component passed in already includes the inverse inertia.
  body.m_deltaAngularVelocity.setZ(body.m_deltaAngularVelocity.z() +
                                   angular.z() * (impulse * body.m_angularFactor.z()));
}

// One row within [lower, upper] (a joint's or a friction row), as Bullet's scalar row solver:
// returns the residual Bullet reports for it.
[[gnu::always_inline]] inline btScalar SolveRow(btSolverBody& a, btSolverBody& b,
                                                const btSolverConstraint& c) {
  btScalar delta = PlanarVelocity(c, a, b);
  // The limits apply to the accumulated impulse, not to this step's share. With 4 applied, a delta
  // of 3 and an upper limit of 5, only 1 more is applied and the total becomes 5. The delta must
  // be worked out before the total is overwritten.
  const btScalar sum = btScalar(c.m_appliedImpulse) + delta;
  if (sum < c.m_lowerLimit) {
    delta = c.m_lowerLimit - c.m_appliedImpulse;
    c.m_appliedImpulse = c.m_lowerLimit;
  } else if (sum > c.m_upperLimit) {
    delta = c.m_upperLimit - c.m_appliedImpulse;
    c.m_appliedImpulse = c.m_upperLimit;
  } else {
    c.m_appliedImpulse = sum;
  }
  ApplyPlanar(a, c.m_contactNormal1, c.m_angularComponentA, delta);
  ApplyPlanar(b, c.m_contactNormal2, c.m_angularComponentB, delta);
  // Dividing by m_jacDiagABInv turns the applied impulse back into a velocity change, which is
  // what the residual measures.
  return btScalar(delta * (1. / c.m_jacDiagABInv));
}

// A contact's row, bounded below only.
[[gnu::always_inline]] inline btScalar SolveContactRow(btSolverBody& a, btSolverBody& b,
                                                       const btSolverConstraint& c) {
  btScalar delta = PlanarVelocity(c, a, b);
  // A negative delta may take back earlier impulse, but only down to the lower limit: with 2
  // applied, a delta of -3 and a limit of 0, it becomes -2.
  const btScalar sum = btScalar(c.m_appliedImpulse) + delta;
  if (sum < c.m_lowerLimit) {
    delta = c.m_lowerLimit - c.m_appliedImpulse;
    c.m_appliedImpulse = c.m_lowerLimit;
  } else {
    c.m_appliedImpulse = sum;
  }
  ApplyPlanar(a, c.m_contactNormal1, c.m_angularComponentA, delta);
  ApplyPlanar(b, c.m_contactNormal2, c.m_angularComponentB, delta);
  return btScalar(delta * (1. / c.m_jacDiagABInv));
}

}  // namespace

bool PlanarSolver::Planar(btTypedConstraint** constraints, int numConstraints,
                          const btContactSolverInfo& info) const {
  // The short pass keeps a fixed order, solves contacts and friction separately and has no rolling
  // friction rows, so these cases need Bullet's own iteration.
  if ((info.m_solverMode &
       (SOLVER_RANDMIZE_ORDER | SOLVER_INTERLEAVE_CONTACT_AND_FRICTION_CONSTRAINTS)) != 0 ||
      m_tmpSolverContactRollingFrictionConstraintPool.size() != 0)
    return false;
  for (int i = 0; i < numConstraints; ++i) {
    if (!PlanarJoint::Is(*constraints[i]))
      return false;
  }
  for (int i = 0; i < m_tmpSolverBodyPool.size(); ++i) {
    const btSolverBody& body = m_tmpSolverBodyPool[i];
    // Bodies must be unable to move along z or turn about x and y, since the short pass drops
    // those terms. Entries without a rigid body are exempt, as ApplyPlanar leaves them alone.
    if (body.m_originalBody != nullptr &&
        (body.m_linearFactor.z() != 0 || body.m_angularFactor.x() != 0 ||
         body.m_angularFactor.y() != 0))
      return false;
  }
  return true;
}

btScalar PlanarSolver::solveSingleIteration(int iteration, btCollisionObject** bodies,
                                            int numBodies, btPersistentManifold** manifolds,
                                            int numManifolds, btTypedConstraint** constraints,
                                            int numConstraints, const btContactSolverInfo& info,
                                            btIDebugDraw* debugDraw) {
  // Decided once per solve, when the pools are already filled, so that one solve does not mix the
  // two kinds of pass.
  if (iteration == 0)
    planar_ = Planar(constraints, numConstraints, info);
  if (!planar_) {
    return btSequentialImpulseConstraintSolver::solveSingleIteration(
        iteration, bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info,
        debugDraw);
  }
  btScalar residual = 0;
  const auto keep = [&residual](btScalar r) { residual = btMax(residual, r * r); };
  for (int j = 0; j < m_tmpSolverNonContactConstraintPool.size(); ++j) {
    btSolverConstraint& c = m_tmpSolverNonContactConstraintPool[m_orderNonContactConstraintPool[j]];
    // A joint row may ask for more iterations than the solver's general count. With 20 for the row
    // and 10 in general, iterations 10 to 19 solve joint rows only and return before the contacts.
    if (iteration < c.m_overrideNumSolverIterations)
      keep(SolveRow(m_tmpSolverBodyPool[c.m_solverBodyIdA], m_tmpSolverBodyPool[c.m_solverBodyIdB],
                    c));
  }
  if (iteration >= info.m_numIterations)
    return residual;
  // Planar joints have no per-joint pass of their own: contacts, then their friction.
  for (int j = 0; j < m_tmpSolverContactConstraintPool.size(); ++j) {
    const btSolverConstraint& c = m_tmpSolverContactConstraintPool[m_orderTmpConstraintPool[j]];
    keep(SolveContactRow(m_tmpSolverBodyPool[c.m_solverBodyIdA],
                         m_tmpSolverBodyPool[c.m_solverBodyIdB], c));
  }
  for (int j = 0; j < m_tmpSolverContactFrictionConstraintPool.size(); ++j) {
    btSolverConstraint& c =
        m_tmpSolverContactFrictionConstraintPool[m_orderFrictionConstraintPool[j]];
    // Uses the contact impulse as this pass has just left it, which is why contacts go first. A
    // friction of 0.5 under an impulse of 8 allows -4 to 4. Without a pressing contact the row is
    // skipped.
    const btScalar total = m_tmpSolverContactConstraintPool[c.m_frictionIndex].m_appliedImpulse;
    if (total > btScalar(0)) {
      c.m_lowerLimit = -(c.m_friction * total);
      c.m_upperLimit = c.m_friction * total;
      keep(SolveRow(m_tmpSolverBodyPool[c.m_solverBodyIdA], m_tmpSolverBodyPool[c.m_solverBodyIdB],
                    c));
    }
  }
  return residual;
}

}  // namespace sg::physics3d
