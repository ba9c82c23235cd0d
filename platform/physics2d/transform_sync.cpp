#include "platform/physics2d/transform_sync.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/physics2d/box2d_clock.h"
#include "platform/physics2d/box2d_link.h"
#include "platform/physics2d/rigidbody2d.h"

namespace sg {

namespace {

constexpr float kMaxKinematicTurn = 80.0f * kDeg2Rad;  // below Box2D's own per-step limit

float WrapAngle(float a) {
  a = std::fmod(a + kPi, 2.0f * kPi);
  if (a < 0)
    a += 2.0f * kPi;
  return a - kPi;
}

// b2Body::SetTransform, Box2D's work (it moves the fixtures in the broadphase).
void SetBodyTransform(b2Body& b, const b2Vec2& position, float angle) {
  const Box2DClock clock;
  b.SetTransform(position, angle);
}

void RememberWritten(Rigidbody2D& rb) {
  rb.sim().writtenPosition = rb.transform().position();
  rb.sim().writtenRotation = rb.transform().rotation();
  if (rb.sim().body != nullptr)
    rb.sim().writtenAngle = rb.sim().body->GetAngle();
}

void RecordStepStart(Rigidbody2D& rb) {
  b2Body& b = *rb.sim().body;
  rb.sim().stepVelocity = FromB2(b.GetLinearVelocity());
  rb.sim().stepStartPose = {FromB2(b.GetPosition()), b.GetAngle()};
  rb.sim().frozenPosition = FromB2(b.GetPosition());
}

void FreezeVelocity(Rigidbody2D& rb) {
  const int c = rb.constraints();
  if ((c & kFreezePosition) == 0)
    return;
  b2Body& b = *rb.sim().body;
  b2Vec2 v = b.GetLinearVelocity();
  if (c & kFreezePositionX)
    v.x = 0;
  if (c & kFreezePositionY)
    v.y = 0;
  b.SetLinearVelocity(v);
}

void MoveKinematic(Rigidbody2D& rb, b2Body& b, Vec2 target, float targetAngle, float dt,
                   float teleportDistance) {
  Rigidbody2DSim& s = rb.sim();
  Vec2 d = target - FromB2(b.GetPosition());
  float turn = WrapAngle(targetAngle - b.GetAngle());
  const bool placePosition = d.Length() > teleportDistance;
  const bool placeAngle = std::fabs(turn) > kMaxKinematicTurn;
  if (placePosition || placeAngle) {
    SetBodyTransform(b, placePosition ? ToB2(target) : b.GetPosition(),
                     placeAngle ? targetAngle : b.GetAngle());
    if (placePosition)
      d = {};
    if (placeAngle)
      turn = 0;
  }
  if (d == Vec2{} && turn == 0)
    return;
  s.moved = true;
  s.ownVelocity = FromB2(b.GetLinearVelocity());
  s.ownAngular = b.GetAngularVelocity();
  s.moveVelocity = d / dt;
  s.moveAngular = turn / dt;
  b.SetLinearVelocity(ToB2(s.ownVelocity + s.moveVelocity));
  b.SetAngularVelocity(s.ownAngular + s.moveAngular);
}

void MoveDynamic(Rigidbody2D& rb, b2Body& b, Vec2 target, bool turn, float targetAngle, float dt,
                 float teleportDistance) {
  Rigidbody2DSim& s = rb.sim();
  if (turn)
    SetBodyTransform(b, b.GetPosition(), targetAngle);
  const Vec2 d = target - FromB2(b.GetPosition());
  if (d == Vec2{})
    return;
  if (d.Length() > teleportDistance) {
    SetBodyTransform(b, ToB2(target), b.GetAngle());
    return;
  }
  // Damping acts on the whole velocity before positions integrate; pre-scale the move so the
  // body still covers exactly `d` when nothing is in the way.
  const float keep = 1.0f / (1.0f + dt * b.GetLinearDamping());
  s.moved = true;
  s.ownVelocity = FromB2(b.GetLinearVelocity());
  s.moveVelocity = d / dt;
  b.SetLinearVelocity(ToB2(s.ownVelocity + s.moveVelocity / keep));
}

// Takes the move velocity back out of a dynamic body. Where a contact stopped the move, the
// solver already removed that part along the contact normal; removing it again would send the
// body back off the wall, so along such normals the body keeps at most its own velocity.
void SettleDynamicMove(Rigidbody2D& rb, b2Body& b) {
  const Rigidbody2DSim& s = rb.sim();
  Vec2 v = FromB2(b.GetLinearVelocity()) - s.moveVelocity;
  for (b2ContactEdge* e = b.GetContactList(); e != nullptr; e = e->next) {
    b2Contact* c = e->contact;
    if (!c->IsTouching() || c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor())
      continue;
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    Vec2 n = FromB2(wm.normal);  // from A to B
    if (c->GetFixtureA()->GetBody() == &b)
      n = -n;  // now from the other body towards this one
    if (Vec2::Dot(s.moveVelocity, n) >= 0)
      continue;
    const float along = Vec2::Dot(v, n);
    const float allowed = std::max(Vec2::Dot(s.ownVelocity, n), 0.0f);
    if (along > allowed)
      v -= n * (along - allowed);
  }
  b.SetLinearVelocity(ToB2(v));
}

}  // namespace

void PlaceAtTransform(Rigidbody2D& rb) {
  b2Body* b = rb.sim().body;
  if (b == nullptr)
    return;
  const Pose2D pose = WorldPose2D(rb.transform());
  SetBodyTransform(*b, ToB2(pose.position), pose.angle);
  RememberWritten(rb);
  rb.sim().fresh = false;
}

void SyncBeforeStep(Rigidbody2D& rb, float dt, float teleportDistance) {
  Rigidbody2DSim& s = rb.sim();
  b2Body* b = s.body;
  s.moved = false;
  if (b == nullptr)
    return;
  const Transform& t = rb.transform();
  const Vec3 p = t.position();
  const Quat q = t.rotation();
  const bool positionWritten = p.x != s.writtenPosition.x || p.y != s.writtenPosition.y;
  const bool rotationWritten = !(q == s.writtenRotation);

  if (s.fresh || !b->IsEnabled()) {
    // Not simulated: the transform leads, and the body is where it says when it comes back.
    if (s.fresh || positionWritten || rotationWritten)
      PlaceAtTransform(rb);
    s.hasMovePosition = s.hasMoveRotation = false;
    RecordStepStart(rb);
    return;
  }

  Vec2 target = FromB2(b->GetPosition());
  float targetAngle = b->GetAngle();
  bool turn = false;
  if (positionWritten)
    target = p.xy();
  if (rotationWritten) {
    targetAngle = ZAngle(q);
    turn = true;
  }
  if (s.hasMovePosition)
    target = s.movePosition;
  if (s.hasMoveRotation) {
    targetAngle = s.moveRotation;
    turn = true;
  }
  s.hasMovePosition = s.hasMoveRotation = false;

  switch (rb.bodyType()) {
    case RigidbodyType2D::kStatic:
      if (positionWritten || turn || target != FromB2(b->GetPosition()))
        SetBodyTransform(*b, ToB2(target), targetAngle);
      RememberWritten(rb);
      break;
    case RigidbodyType2D::kKinematic:
      MoveKinematic(rb, *b, target, targetAngle, dt, teleportDistance);
      break;
    case RigidbodyType2D::kDynamic:
      MoveDynamic(rb, *b, target, turn, targetAngle, dt, teleportDistance);
      break;
  }
  FreezeVelocity(rb);
  RecordStepStart(rb);
}

void SyncAfterStep(Rigidbody2D& rb) {
  Rigidbody2DSim& s = rb.sim();
  b2Body* b = s.body;
  if (b == nullptr || !b->IsEnabled() || rb.bodyType() == RigidbodyType2D::kStatic)
    return;
  if (s.moved) {
    if (rb.bodyType() == RigidbodyType2D::kKinematic) {
      b->SetLinearVelocity(ToB2(s.ownVelocity));
      b->SetAngularVelocity(s.ownAngular);
    } else {
      SettleDynamicMove(rb, *b);
    }
    s.moved = false;
  }
  const int c = rb.constraints();
  if (c & kFreezePosition) {
    b2Vec2 pos = b->GetPosition();
    if (c & kFreezePositionX)
      pos.x = s.frozenPosition.x;
    if (c & kFreezePositionY)
      pos.y = s.frozenPosition.y;
    if (pos != b->GetPosition())
      SetBodyTransform(*b, pos, b->GetAngle());
    FreezeVelocity(rb);
  }

  Transform& t = rb.transform();
  const Vec2 pos = FromB2(b->GetPosition());
  // Both read before either write: a position write leaves the world rotation as it was, but
  // it marks the cached pose stale, and reading the rotation after it would work it out again.
  const Vec3 current = t.position();
  const Quat currentRotation = t.rotation();
  if (current.x != pos.x || current.y != pos.y)
    t.SetPosition({pos.x, pos.y, current.z});
  // Most bodies do not turn (frozen rotation, top-down movers): skip the trigonometry then.
  if (b->GetAngle() != s.writtenAngle || !(currentRotation == s.writtenRotation)) {
    const Quat rotation = WithZAngle(currentRotation, b->GetAngle());
    if (!(rotation == currentRotation))
      t.SetRotation(rotation);
  }
  RememberWritten(rb);
}

}  // namespace sg
