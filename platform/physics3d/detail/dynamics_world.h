#pragma once

// Bullet's discrete dynamics world without two of its step's per-body costs that our bodies
// make for nothing. Internal to platform/physics3d.
//
// - Damping: a body's drag is applied before the step (BulletScene::PrepareBodies) and Bullet's
//   own damping is zero on every body (nor is its additional damping ever turned on), where
//   Bullet's pass multiplies each velocity by pow(1, step), exactly one.
// - Predictive contacts: Bullet works out where every awake body will be after the step before
//   it looks whether the body moves far enough to be swept. The distance needs only the position
//   (the velocity times the step, computed as Bullet computes it); the rest of the prediction is
//   left to the bodies that are swept, which go through Bullet's own code.
// Everything else, and the results, are Bullet's.
#include <btBulletDynamicsCommon.h>

namespace sg::physics3d {

class DynamicsWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  void predictUnconstraintMotion(btScalar timeStep) override;
  void createPredictiveContacts(btScalar timeStep) override;
};

}  // namespace sg::physics3d
