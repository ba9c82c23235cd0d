#pragma once

#include <memory>

#include "platform/math/vec.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/physics_types.h"

namespace sg {

class CharacterController;

// What OnControllerColliderHit receives: one call per collider touched during a Move, made on
// the controller's object after the move has finished.
struct ControllerColliderHit {
  CharacterController* controller = nullptr;
  Collider* collider = nullptr;
  Vec3 point{};
  Vec3 normal{};         // out of the surface hit
  Vec3 moveDirection{};  // direction of the Move that hit it
  float moveLength = 0;  // length of that Move
  GameObject* gameObject() const;
  Transform* transform() const;
  Rigidbody* rigidbody() const;
};

// An upright capsule moved by displacements, not by forces (the runner's and the rugby player's
// body). Move slides along what it hits, climbs steps up to `stepOffset` and slopes up to
// `slopeLimit`, and keeps `skinWidth` of free space around the capsule. It sees static colliders
// and bodies (never triggers, never other controllers unless `collidesWithControllers`), as they
// stand at the moment of the call, so it may run from Update or FixedUpdate alike.
// In the world the capsule acts as a kinematic collider: dynamic bodies bounce off it and
// triggers report it (enter/stay/exit after each fixed step). It gets no OnCollision* calls.
class CharacterController final : public Collider {
 public:
  CharacterController();
  ~CharacterController() override;

  float height() const { return height_; }
  void SetHeight(float height);
  float radius() const { return radius_; }
  void SetRadius(float radius);
  float skinWidth() const { return skinWidth_; }
  void SetSkinWidth(float skin) { skinWidth_ = skin < 0.001f ? 0.001f : skin; }
  float stepOffset() const { return stepOffset_; }
  void SetStepOffset(float step) { stepOffset_ = step < 0 ? 0 : step; }
  // Steepest walkable slope, in degrees from level ground.
  float slopeLimit() const { return slopeLimit_; }
  void SetSlopeLimit(float degrees) { slopeLimit_ = Clamp(degrees, 0, 90); }
  // Moves shorter than this are not performed (they still refresh the flags).
  float minMoveDistance() const { return minMoveDistance_; }
  void SetMinMoveDistance(float d) { minMoveDistance_ = d < 0 ? 0 : d; }
  // When set, this controller is blocked by other controllers and their pairs report triggers.
  bool collidesWithControllers() const { return collidesWithControllers_; }
  void SetCollidesWithControllers(bool collide);

  // Moves by `motion` (world units, not scaled by time) and returns what was touched.
  CollisionFlags Move(Vec3 motion);
  // Moves at `speed` (units/s, horizontal) for this frame's time with world gravity; the
  // vertical speed accumulates while airborne, as with a walking character.
  bool SimpleMove(Vec3 speed);

  // From the last Move.
  bool isGrounded() const { return HasAny(flags_, CollisionFlags::kBelow); }
  CollisionFlags collisionFlags() const { return flags_; }
  // Displacement actually made by the last Move divided by the frame time.
  Vec3 velocity() const { return velocity_; }

  ColliderShape shape() const override {
    return {.kind = ColliderShape::Kind::kCapsule,
            .center = center(),
            .radius = radius_,
            .height = height_,
            .direction = 1};
  }

 private:
  float height_ = 2;
  float radius_ = 0.5f;
  float skinWidth_ = 0.08f;
  float stepOffset_ = 0.3f;
  float slopeLimit_ = 45;
  float minMoveDistance_ = 0.001f;
  bool collidesWithControllers_ = false;
  CollisionFlags flags_ = CollisionFlags::kNone;
  Vec3 velocity_{};
  float simpleMoveFallSpeed_ = 0;
  // The last move that went nowhere (a runner standing still), kept to answer the same move
  // again while nothing it could run into has changed.
  struct RestingMove;
  std::unique_ptr<RestingMove> resting_;
};

}  // namespace sg
