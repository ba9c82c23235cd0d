/*
 * Replaces two passes of Bullet's step with loops over the non-static bodies: one predicts where
 * each dynamic body will be, the other sweeps those that travel far enough within the step.
 */
#include "platform/physics3d/detail/dynamics_world.h"

namespace sg::physics3d {

void DynamicsWorld::predictUnconstraintMotion(btScalar timeStep) {
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* body = m_nonStaticRigidBodies[i];
    if (body->isStaticOrKinematicObject())
      continue;
    if (body->getLinearDamping() != 0 || body->getAngularDamping() != 0)
      body->applyDamping(timeStep);
    body->predictIntegratedTransform(timeStep, body->getInterpolationWorldTransform());
  }
}

void DynamicsWorld::createPredictiveContacts(btScalar timeStep) {
  releasePredictiveContacts();
  const bool sweeps = getDispatchInfo().m_useContinuous;
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* body = m_nonStaticRigidBodies[i];
    // Set before any skip, so sleeping and kinematic bodies are reset too.
    body->setHitFraction(1);
    if (!sweeps || !body->isActive() || body->isStaticOrKinematicObject())
      continue;
    const btScalar threshold = body->getCcdSquareMotionThreshold();
    if (threshold == 0)
      continue;
    const btVector3& from = body->getWorldTransform().getOrigin();
    const btVector3 to = from + body->getLinearVelocity() * timeStep;
    // Both sides are squared: at speed 6 and step 0.02 a body moves 0.12, so 0.0144 is compared
    // and a threshold of 0.01 sweeps it.
    if (threshold < (to - from).length2())
      createPredictiveContactsInternal(&m_nonStaticRigidBodies[i], 1, timeStep);
  }
}

}  // namespace sg::physics3d
