#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/quat.h"
#include "platform/math/vec.h"
#include "platform/physics2d/pose2d.h"
#include "platform/physics2d/transform_chain.h"

class b2Body;
class b2Fixture;

namespace sg {

class Rigidbody2D;

// Engine-internal bookkeeping of a Rigidbody2D: what the physics world created for it and what
// it remembers between steps. Game code has no use for it.
struct Rigidbody2DSim {
  b2Body* body = nullptr;  // exists while the component is enabled on an active object
  bool fresh = true;       // created since the last step: its first sync is a placement
  int depth = 0;           // number of ancestors; parents write back before children

  // The world pose last written to (or read from) the transform, compared exactly before each
  // step to notice writes by game code.
  Vec3 writtenPosition;
  Quat writtenRotation;
  float writtenAngle = 0;  // the body angle that rotation was made from

  // MovePosition / MoveRotation requests for the next step.
  bool hasMovePosition = false;
  bool hasMoveRotation = false;
  Vec2 movePosition;
  float moveRotation = 0;  // radians

  // Per-step state of the transform-write rule.
  bool moved = false;     // a move travels during this step
  Vec2 moveVelocity;      // the velocity added for the move (after damping)
  float moveAngular = 0;  // kinematic only
  Vec2 ownVelocity;       // the velocity before the move was added
  float ownAngular = 0;
  Vec2 stepVelocity;     // velocity the step began with (relative velocities of contacts)
  Pose2D stepStartPose;  // body pose the step began with (swept kinematic contacts)
  Vec2 frozenPosition;   // position-constraint anchor for this step
};

// Engine-internal bookkeeping of a Collider2D.
struct Collider2DSim {
  bool registered = false;          // enabled on an active object, known to the world
  Rigidbody2D* attached = nullptr;  // the body its fixtures are on; null when static
  b2Body* body = nullptr;           // the b2Body holding its fixtures
  b2Body* ownStaticBody = nullptr;  // a static collider's own body (== body then)
  std::vector<b2Fixture*> fixtures;
  // What the fixtures were built from, polled before each step.
  Vec2 builtScale{1, 1};
  Pose2D builtRelativePose;  // collider frame in the body frame (attached colliders)
  // The object's local poses up to the body (or the root when static) at the last build.
  TransformChain builtChain;
  // The body's world scale when the chain was captured (attached colliders). With the chain and
  // this unchanged the collider's world scale is unchanged too, without working it out.
  Vec3 builtBodyScale;
  int builtLayer = 0;
};

}  // namespace sg
