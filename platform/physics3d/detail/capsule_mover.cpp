#include "platform/physics3d/detail/capsule_mover.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/physics3d/detail/convert.h"
#include "platform/physics3d/detail/pair_rules.h"

namespace sg::physics3d {

namespace {

// Distance kept back from a hit along the direction of travel, so the next sweep does not
// start in contact through rounding.
constexpr float kGap = 0.001f;
// Penetrations shallower than this are left alone (the skin covers them).
constexpr float kRecoverTolerance = 0.0005f;
constexpr int kSlideIterations = 5;
constexpr int kRecoverIterations = 4;
const btVector3 kUp(0, 1, 0);

CapsuleMover::CapsuleSize SizeOf(const CharacterController& c) {
  const Vec3 s = c.transform().lossyScale();
  const float r = std::max(c.radius() * std::max(std::fabs(s.x), std::fabs(s.z)), 0.01f);
  const float h = std::max(c.height() * std::fabs(s.y), 2 * r);
  return {r, h - 2 * r};
}

const ControllerColliderHit* FindHit(const std::vector<ControllerColliderHit>& hits,
                                     const Collider* c) {
  for (const auto& h : hits) {
    if (h.collider == c)
      return &h;
  }
  return nullptr;
}

}  // namespace

// Closest sweep hit against what the controller may touch, ignoring surfaces it moves away
// from or along (it may start inside the skin of the ground it slides on).
class MoverSweepCallback final : public btCollisionWorld::ConvexResultCallback {
 public:
  MoverSweepCallback(const CapsuleMover& mover, const btVector3& direction)
      : mover_(mover), direction_(direction) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return mover_.MayAccept(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool inWorld) override {
    const int child = r.m_localShapeInfo != nullptr ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderRecord* c = ColliderOf(*r.m_hitCollisionObject, child);
    if (c == nullptr || !mover_.Accepts(*c))
      return m_closestHitFraction;
    btVector3 n = inWorld
                      ? r.m_hitNormalLocal
                      : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (n.length2() < 1e-12f)
      return m_closestHitFraction;
    n.normalize();
    if (n.dot(direction_) > -1e-4f)
      return m_closestHitFraction;
    if (result.hit && r.m_hitFraction >= result.fraction)
      return m_closestHitFraction;
    result.hit = true;
    result.fraction = r.m_hitFraction;
    result.normal = n;
    result.point = r.m_hitPointLocal;
    result.collider = c;
    m_closestHitFraction = r.m_hitFraction;
    return m_closestHitFraction;
  }

  CapsuleMover::Sweep result;

 private:
  const CapsuleMover& mover_;
  btVector3 direction_;
};

// The deepest overlap of the real capsule, with the direction that gets it out.
class MoverContactCallback final : public btCollisionWorld::ContactResultCallback {
 public:
  MoverContactCallback(const CapsuleMover& mover, const btCollisionObject& probe)
      : mover_(mover), probe_(probe) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return mover_.MayAccept(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }

  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                           const btCollisionObjectWrapper* w1, int, int i1) override {
    const bool probeFirst = w0->getCollisionObject() == &probe_;
    const btCollisionObject* other =
        probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
    ColliderRecord* c = ColliderOf(*other, probeFirst ? i1 : i0);
    if (c == nullptr || !mover_.Accepts(*c))
      return 0;
    const float depth = -cp.getDistance();
    if (depth <= deepest)
      return 0;
    deepest = depth;
    // The normal points from the second object towards the first.
    push = probeFirst ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
    return 0;
  }

  float deepest = kRecoverTolerance;
  btVector3 push{0, 0, 0};

 private:
  const CapsuleMover& mover_;
  const btCollisionObject& probe_;
};

CapsuleMover::CapsuleMover(BulletScene& scene, CharacterController& controller)
    : CapsuleMover(scene, controller, SizeOf(controller)) {}

CapsuleMover::CapsuleMover(BulletScene& scene, CharacterController& controller, CapsuleSize size)
    : scene_(scene),
      controller_(controller),
      self_(controller.record_),
      sweepShape_(size.radius + controller.skinWidth(), size.cylinder),
      probeShape_(size.radius, size.cylinder),
      cosSlope_(std::cos(controller.slopeLimit() * kDeg2Rad) - 1e-4f) {
  sweepShape_.getAabb(btTransform::getIdentity(), sweepBoxMin_, sweepBoxMax_);
}

bool CapsuleMover::MayAccept(const btCollisionObject& object) const {
  if (self_ != nullptr && &object == self_->object.get())
    return false;
  if (const BodyRecord* body = BodyOf(object))
    return self_ == nullptr || body != self_->attached;
  // Decided here, before any narrow-phase work: overlapping runners would otherwise cost a
  // penetration solve on every sweep.
  const ColliderRecord* c = StandaloneOf(object);
  return c != nullptr && Accepts(*c);
}

bool CapsuleMover::Accepts(const ColliderRecord& c) const {
  if (&c == self_ || c.trigger)
    return false;
  if (self_ != nullptr && c.attached != nullptr && c.attached == self_->attached)
    return false;
  if (!scene_.layers().Collide(controller_.gameObject().layer(), c.layer))
    return false;
  if (c.isController) {
    const auto* other = static_cast<const CharacterController*>(c.collider);
    return controller_.collidesWithControllers() || other->collidesWithControllers();
  }
  return true;
}

// One capsule sweep over the world's candidates, each handed to the narrow phase as Bullet's
// own convexSweepTest does (same tests, same closest-hit rule), without what that call works out
// afresh every time: the capsule never turns, so its box is the mover's fixed one.
//
// A sweep along one axis also passes over what lies wholly behind the capsule along that axis
// (the floor under a capsule moving up): every contact with it faces along the motion, and the
// sweep callback drops those, so the narrow phase there could only find what gets dropped.
class MoverSweep {
 public:
  MoverSweep(BulletScene& scene, const btConvexShape& shape, const btTransform& from,
             const btTransform& to, const btVector3& boxMin, const btVector3& boxMax,
             btCollisionWorld::ConvexResultCallback& result)
      : scene_(scene), shape_(shape), from_(from), to_(to), result_(result) {
    const btVector3 delta = to.getOrigin() - from.getOrigin();
    int moving = 0;
    for (int i = 0; i < 3; ++i) {
      if (delta[i] != 0) {
        ++moving;
        axis_ = i;
      }
    }
    if (moving != 1) {
      axis_ = -1;
    } else if (delta[axis_] > 0) {
      movesUp_ = true;
      behind_ = from.getOrigin()[axis_] + boxMin[axis_];  // the capsule's back face
    } else {
      behind_ = from.getOrigin()[axis_] + boxMax[axis_];
    }
  }

  // False once a hit at the very start leaves nothing closer to find.
  bool Test(btCollisionObject& object) {
    if (result_.m_closestHitFraction == btScalar(0))
      return false;
    if (!result_.needsCollision(object.getBroadphaseHandle()) || Behind(object))
      return true;
    scene_.Timed([&] {
      btCollisionWorld::objectQuerySingle(&shape_, from_, to_, &object, object.getCollisionShape(),
                                          object.getWorldTransform(), result_, 0);
    });
    return true;
  }

 private:
  bool Behind(const btCollisionObject& object) const {
    if (axis_ < 0)
      return false;
    btVector3 lo, hi;
    if (const ColliderRecord* c = StandaloneOf(object); c != nullptr && !c->isController) {
      lo = c->shapeMin;  // kept where the collider was placed
      hi = c->shapeMax;
    } else {
      object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
    }
    return movesUp_ ? hi[axis_] < behind_ : lo[axis_] > behind_;
  }

  BulletScene& scene_;
  const btConvexShape& shape_;
  const btTransform& from_;
  const btTransform& to_;
  btCollisionWorld::ConvexResultCallback& result_;
  int axis_ = -1;         // the one axis the sweep moves along, or -1
  bool movesUp_ = false;  // along +axis_, so what is behind lies below the back face
  btScalar behind_ = 0;
};

CapsuleMover::Sweep CapsuleMover::Cast(const btVector3& from, const btVector3& to) const {
  const btVector3 delta = to - from;
  if (delta.length2() < 1e-14f)
    return {};
  MoverSweepCallback callback(*this, delta.normalized());
  const btTransform fromPose(btMatrix3x3::getIdentity(), from);
  const btTransform toPose(btMatrix3x3::getIdentity(), to);
  MoverSweep sweep(scene_, sweepShape_, fromPose, toPose, sweepBoxMin_, sweepBoxMax_, callback);
  // What the swept box overlaps, by the boxes the broadphase keeps (each shape's box with
  // Bullet's contact margin; colliders are re-placed in it whenever they move): nothing outside
  // them can be touched. A body the last step moved may have left its box behind, so its box
  // where it stands now counts too.
  btVector3 sweptMin = from + sweepBoxMin_, sweptMax = from + sweepBoxMax_;
  sweptMin.setMin(to + sweepBoxMin_);
  sweptMax.setMax(to + sweepBoxMax_);
  const btVector3 margin(gContactBreakingThreshold, gContactBreakingThreshold,
                         gContactBreakingThreshold);
  // Other controllers stop this one only when one of the two collides with controllers.
  const bool controllers = controller_.collidesWithControllers() || scene_.controllersCollide();
  scene_.ForEachCandidate(controllers, sweptMin, sweptMax, [&](btCollisionObject& object) {
    const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (proxy == nullptr)
      return true;
    bool near = TestAabbAgainstAabb2(sweptMin, sweptMax, proxy->m_aabbMin, proxy->m_aabbMax);
    if (!near && BodyOf(object) != nullptr) {
      btVector3 lo, hi;
      object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
      near = TestAabbAgainstAabb2(sweptMin, sweptMax, lo - margin, hi + margin);
    }
    return !near || sweep.Test(object);
  });
  return callback.result;
}

btVector3 CapsuleMover::Recover(btVector3 center) const {
  btCollisionObject probe;
  probe.setCollisionShape(const_cast<btCapsuleShape*>(&probeShape_));
  for (int i = 0; i < kRecoverIterations; ++i) {
    probe.setWorldTransform(btTransform(btMatrix3x3::getIdentity(), center));
    MoverContactCallback callback(*this, probe);
    scene_.Timed([&] { scene_.world().contactTest(&probe, callback); });
    if (callback.deepest <= kRecoverTolerance || callback.push.length2() < 1e-12f)
      break;
    center += callback.push.normalized() * (callback.deepest + kGap);
  }
  return center;
}

btVector3 CapsuleMover::SlideSide(btVector3 center, btVector3 motion, Attempt& out) const {
  btVector3 previousPlane(0, 0, 0);
  for (int i = 0; i < kSlideIterations; ++i) {
    const float length = motion.length();
    if (length < 1e-6f)
      break;
    const btVector3 dir = motion / length;
    const Sweep s = Cast(center, center + motion);
    if (!s.hit) {
      center += motion;
      break;
    }
    const float travel = std::max(0.0f, s.fraction * length - kGap);
    center += dir * travel;
    out.touches.push_back(s);
    btVector3 plane = s.normal;
    if (s.normal.y() < cosSlope_) {
      out.flags =
          out.flags | (s.normal.y() < -0.7f ? CollisionFlags::kAbove : CollisionFlags::kSides);
      // Too steep to climb: slide along it horizontally only.
      plane.setY(0);
      if (plane.length2() < 1e-8f)
        break;
      plane.normalize();
    }
    motion = dir * (length - travel);
    motion -= plane * motion.dot(plane);
    if (previousPlane.length2() > 0 && motion.dot(previousPlane) < 0) {
      // Wedged between two surfaces: follow their crease, or stop in a corner.
      btVector3 crease = previousPlane.cross(plane);
      if (crease.length2() < 1e-8f)
        break;
      crease.normalize();
      motion = crease * motion.dot(crease);
    }
    previousPlane = plane;
  }
  return center;
}

btVector3 CapsuleMover::SlideDown(btVector3 center, float distance, Attempt& out) const {
  btVector3 motion(0, -distance, 0);
  btVector3 previousPlane(0, 0, 0);
  for (int i = 0; i < kSlideIterations; ++i) {
    const float length = motion.length();
    if (length < 1e-6f)
      break;
    const btVector3 dir = motion / length;
    const Sweep s = Cast(center, center + motion);
    if (!s.hit) {
      center += motion;
      break;
    }
    const float travel = std::max(0.0f, s.fraction * length - kGap);
    center += dir * travel;
    out.touches.push_back(s);
    if (s.normal.y() > 1e-3f)
      out.flags = out.flags | CollisionFlags::kBelow;
    if (s.normal.y() >= cosSlope_) {
      out.endedOnSteep = false;
      break;  // standing on walkable ground
    }
    out.endedOnSteep = s.normal.y() > 1e-3f;
    // Too steep to stand on: slide down along it.
    motion = dir * (length - travel);
    motion -= s.normal * motion.dot(s.normal);
    if (previousPlane.length2() > 0 && motion.dot(previousPlane) < 0) {
      btVector3 crease = previousPlane.cross(s.normal);
      if (crease.length2() < 1e-8f)
        break;
      crease.normalize();
      motion = crease * motion.dot(crease);
    }
    previousPlane = s.normal;
  }
  return center;
}

CapsuleMover::Attempt CapsuleMover::Run(btVector3 center, btVector3 horizontal, float vertical,
                                        float stepUp) const {
  Attempt out;
  float lifted = 0;
  const float up = stepUp + std::max(vertical, 0.0f);
  if (up > 0) {
    const Sweep s = Cast(center, center + kUp * up);
    const float travel = s.hit ? std::max(0.0f, s.fraction * up - kGap) : up;
    center += kUp * travel;
    if (s.hit) {
      out.touches.push_back(s);
      if (vertical > 0)
        out.flags = out.flags | CollisionFlags::kAbove;
    }
    lifted = std::min(travel, stepUp);
  }
  if (horizontal.length2() > 0)
    center = SlideSide(center, horizontal, out);
  const float down = lifted + std::max(-vertical, 0.0f);
  if (down > 0)
    center = SlideDown(center, down, out);
  out.center = center;
  return out;
}

MoveOutcome CapsuleMover::Move(Vec3 center, Vec3 motion, bool wasGrounded) {
  const btVector3 start = Recover(ToBt(center));
  const btVector3 horizontal(motion.x, 0, motion.z);
  const bool stepping =
      wasGrounded && controller_.stepOffset() > 0 && horizontal.length2() > 1e-12f && motion.y <= 0;
  Attempt a = Run(start, horizontal, motion.y, stepping ? controller_.stepOffset() : 0);
  if (stepping && a.endedOnSteep)
    a = Run(start, horizontal, motion.y, 0);

  MoveOutcome out;
  out.center = ToVec3(a.center);
  out.flags = a.flags;
  const float length = motion.Length();
  for (const Sweep& s : a.touches) {
    if (s.collider == nullptr || FindHit(out.hits, s.collider->collider) != nullptr)
      continue;
    ControllerColliderHit hit;
    hit.controller = &controller_;
    hit.collider = s.collider->collider;
    hit.point = ToVec3(s.point);
    hit.normal = ToVec3(s.normal);
    hit.moveDirection = motion.Normalized();
    hit.moveLength = length;
    out.hits.push_back(hit);
  }
  return out;
}

}  // namespace sg::physics3d
