/*
 * Answers ray, swept-sphere and sphere-overlap questions about the Bullet world in terms of the
 * scene's own colliders. The public queries reject unusable arguments, call SyncForQuery before
 * reading the world, then filter in two stages: MayAccept for a whole Bullet object, Accepts for
 * the single collider that was hit. Ray and overlap results are keyed by collider id, so a
 * collider appears once and ties fall in id order. Raycast picks its candidates through
 * RayTestCandidates, while RaycastAll and SphereCast leave that to Bullet.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "platform/physics3d/collider.h"
#include "platform/physics3d/detail/bullet_scene.h"
#include "platform/physics3d/detail/convert.h"
#include "platform/physics3d/detail/query_filter.h"
#include "platform/physics3d/detail/shapes.h"

namespace sg::physics3d {

btTransform ShapeWorldPose(const ColliderRecord& c) {
  if (c.object)
    return c.object->getWorldTransform();
  // Has to come before the plain body case, because a compound body's own transform lacks the
  // child's offset. With an unrotated body at (10, 0, 0) and a child at (0, 2, 0), the pose is at
  // (10, 2, 0).
  if (c.owner != nullptr && c.owner->rb && c.owner->compound)
    return c.owner->rb->getWorldTransform() * c.owner->compound->getChildTransform(c.childIndex);
  if (c.owner != nullptr && c.owner->rb)  // the body's only shape, at its centre of mass
    return c.owner->rb->getWorldTransform();
  return ShapePose(*c.collider);
}

namespace {

// Bullet passes the index of the compound child that was hit in m_triangleIndex; a hit without
// shape info gives -1.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) {
  return info != nullptr ? info->m_triangleIndex : -1;
}

// The inverse pose brings the origin into the shape's own frame, where ShapeContains works. A
// record without a shape counts as not containing it.
bool StartsInside(const ColliderRecord& c, const btVector3& origin) {
  return c.shape && ShapeContains(*c.shape, ShapeWorldPose(c).inverse() * origin);
}

// Collects the nearest hit per collider along a ray; `all` keeps going past the first.
class RayCollector final : public btCollisionWorld::RayResultCallback {
 public:
  RayCollector(const QueryFilter& filter, btVector3 from, bool all)
      : filter_(filter), from_(from), all_(all) {}

  // Only a coarse test: one object can carry several colliders, so addSingleResult still asks the
  // filter about the one that was hit.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter_.MayAccept(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    ColliderRecord* c = ColliderOf(*r.m_collisionObject, ChildIndex(r.m_localShapeInfo));
    // Returning the fraction unchanged ignores the hit without shortening the ray, so colliders
    // behind a rejected one, or behind one the ray starts in, can still be found.
    if (c == nullptr || !filter_.Accepts(*c) || StartsInside(*c, from_))
      return m_closestHitFraction;
    const btVector3 normal =
        normalInWorldSpace
            ? r.m_hitNormalLocal
            : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // One collider can be hit several times, for instance on several triangles of a mesh. The
    // smallest fraction wins whatever the order: 0.6 followed by 0.4 leaves 0.4.
    auto [it, inserted] = hits.try_emplace(c->id, Hit{c, r.m_hitFraction, normal});
    if (!inserted && r.m_hitFraction < it->second.fraction)
      it->second = Hit{c, r.m_hitFraction, normal};
    // Bullet's hasHit() looks at this member, so it is set for accepted hits only.
    m_collisionObject = r.m_collisionObject;
    // Lowering the fraction lets Bullet skip whatever lies farther away. With `all_` set it stays
    // as it was, so a near hit does not hide the ones behind it.
    if (!all_)
      m_closestHitFraction = std::min(m_closestHitFraction, r.m_hitFraction);
    return m_closestHitFraction;
  }

  struct Hit {
    ColliderRecord* collider;
    // Position along the ray, 0 at its start and 1 at its end; the queries multiply it by the
    // ray's length to get a distance.
    float fraction;
    btVector3 normal;
  };
  std::map<uint64_t, Hit> hits;

 private:
  QueryFilter filter_;
  btVector3 from_;
  bool all_;
};

// Keeps only the nearest accepted hit of a sweep. `collider` stays null when there is none, and
// `point` and `normal` mean something only once it is set.
class SweepCollector final : public btCollisionWorld::ConvexResultCallback {
 public:
  explicit SweepCollector(const QueryFilter& filter) : filter_(filter) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter_.MayAccept(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r,
                           bool normalInWorldSpace) override {
    ColliderRecord* c = ColliderOf(*r.m_hitCollisionObject, ChildIndex(r.m_localShapeInfo));
    // A sweep that starts touching a collider does not report it.
    if (c == nullptr || !filter_.Accepts(*c) || r.m_hitFraction <= 0)
      return m_closestHitFraction;
    // The null check lets in a first hit at the very end of the sweep: the fraction starts at 1,
    // so 1 >= 1 would otherwise drop it. Among equal fractions the first one reported stays.
    if (r.m_hitFraction >= m_closestHitFraction && collider != nullptr)
      return m_closestHitFraction;
    collider = c;
    m_closestHitFraction = r.m_hitFraction;
    point = r.m_hitPointLocal;
    normal = normalInWorldSpace
                 ? r.m_hitNormalLocal
                 : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return m_closestHitFraction;
  }

  ColliderRecord* collider = nullptr;
  btVector3 point{0, 0, 0};
  btVector3 normal{0, 0, 0};

 private:
  QueryFilter filter_;
};

// Gathers the colliders that Bullet's contact test finds touching the probe. It holds the probe by
// reference, so the probe must outlive it.
class OverlapCollector final : public btCollisionWorld::ContactResultCallback {
 public:
  OverlapCollector(const QueryFilter& filter, const btCollisionObject& probe)
      : filter_(filter), probe_(probe) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter_.MayAccept(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }

  btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // The probe can be on either side of the pair, so it is recognised by address. The index must
    // come from the other side, as it selects the collider within that object.
    const bool probeFirst = w0->getCollisionObject() == &probe_;
    const btCollisionObject* other =
        probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
    ColliderRecord* c = ColliderOf(*other, probeFirst ? index1 : index0);
    // A pair can yield several contact points; emplace keeps the first entry for an id and ignores
    // repeats.
    if (c != nullptr && filter_.Accepts(*c))
      found.emplace(c->id, c->collider);
    return 0;
  }

  std::map<uint64_t, Collider*> found;

 private:
  QueryFilter filter_;
  const btCollisionObject& probe_;
};

// Whether the segment from `from` to `to` meets the box.
bool SegmentMeetsBox(const btVector3& from, const btVector3& to, const btVector3& lo,
                     const btVector3& hi) {
  // Narrows the stretch of the segment lying inside the box, one axis at a time. If x gives 0.4 to
  // 0.6 and y gives 0.7 to 0.8, then enter is 0.7 and leave 0.6: the stretch is empty and the
  // segment misses.
  float enter = 0, leave = 1;
  for (int i = 0; i < 3; ++i) {
    const float d = to[i] - from[i];
    // Without movement on this axis there is nothing to divide by: the segment is either between
    // the two faces all along or never.
    if (d == 0) {
      if (from[i] < lo[i] || from[i] > hi[i])
        return false;
      continue;
    }
    float a = (lo[i] - from[i]) / d, b = (hi[i] - from[i]) / d;
    // A segment running towards the lower side meets the high face first, so the two crossings
    // change places.
    if (a > b)
      std::swap(a, b);
    enter = std::max(enter, a);
    leave = std::min(leave, b);
    if (enter > leave)
      return false;
  }
  return true;
}

}  // namespace

void BulletScene::RayTestCandidates(const btVector3& from, const btVector3& to, bool triggers,
                                    bool controllers,
                                    btCollisionWorld::RayResultCallback& callback) {
  // As Bullet's rayTest hands objects to the narrow phase, but over the world's objects by
  // their broadphase boxes (colliders are re-placed in it whenever they move; a body the last
  // step moved is also taken where it stands now) rather than by walking the broadphase tree,
  // which a course's long pieces make a walk of the whole tree.
  const btTransform fromPose(btMatrix3x3::getIdentity(), from);
  const btTransform toPose(btMatrix3x3::getIdentity(), to);
  // The padding Bullet itself puts around broadphase boxes, so that the freshly computed box below
  // is no tighter than a stored one.
  const btVector3 margin(gContactBreakingThreshold, gContactBreakingThreshold,
                         gContactBreakingThreshold);
  btVector3 segmentMin = from, segmentMax = from;
  segmentMin.setMin(to);
  segmentMax.setMax(to);
  // False once a hit at the very start leaves nothing closer to find.
  const auto test = [&](btCollisionObject& object) {
    if (callback.m_closestHitFraction == btScalar(0))
      return false;
    // An object without a proxy is not in the broadphase; it is passed over and the walk goes on.
    btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (proxy == nullptr)
      return true;
    // The segment's own box first: most candidates lie wholly beside it, and a box it misses
    // the segment misses too.
    bool near = TestAabbAgainstAabb2(segmentMin, segmentMax, proxy->m_aabbMin, proxy->m_aabbMax) &&
                SegmentMeetsBox(from, to, proxy->m_aabbMin, proxy->m_aabbMax);
    // The fresh box is computed only when the stored one misses, which spares most of that cost.
    // Meeting either box is enough.
    if (!near && BodyOf(object) != nullptr) {
      btVector3 lo, hi;
      object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
      lo -= margin;
      hi += margin;
      near =
          TestAabbAgainstAabb2(segmentMin, segmentMax, lo, hi) && SegmentMeetsBox(from, to, lo, hi);
    }
    // rayTestSingle does not ask needsCollision itself, so the object filter has to be applied
    // here.
    if (near && callback.needsCollision(proxy)) {
      Timed([&] {
        btCollisionWorld::rayTestSingle(fromPose, toPose, &object, object.getCollisionShape(),
                                        object.getWorldTransform(), callback);
      });
    }
    return true;
  };
  // Without triggers the candidates come from ForEachCandidate, given the segment's bounds; with
  // them the walk covers the world's whole object array.
  if (!triggers) {
    ForEachCandidate(controllers, segmentMin, segmentMax, test);
    return;
  }
  const btCollisionObjectArray& all = world_->getCollisionObjectArray();
  for (int i = 0; i < all.size(); ++i) {
    if (!test(*all[i]))
      return;
  }
}

bool BulletScene::Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t mask,
                          QueryTriggerInteraction triggers, RaycastHit* hit) {
  const Vec3 dir = direction.Normalized();
  // Written as a negated comparison so that a NaN distance is turned away along with zero and
  // negative ones.
  if (dir.SqrLength() == 0 || !(maxDistance > 0))
    return false;
  SyncForQuery();
  // An infinite ray would have no usable end point, and fraction times length would be
  // meaningless, so a finite reach takes its place.
  const float length = std::isfinite(maxDistance) ? maxDistance : ReachFrom(origin);
  const btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
  const QueryFilter filter{
      .layerMask = mask, .triggers = HitsTriggers(triggers), .controllers = queriesHitControllers};
  RayCollector collector(filter, from, false);
  RayTestCandidates(from, to, filter.triggers, filter.controllers, collector);
  if (collector.hits.empty())
    return false;
  // The map can hold more than the nearest hit: one found at 0.8 stays in it after another turns
  // up at 0.3. On equal fractions min_element returns the first, which is the lowest id.
  const auto best = std::min_element(
      collector.hits.begin(), collector.hits.end(),
      [](const auto& a, const auto& b) { return a.second.fraction < b.second.fraction; });
  // A caller that only wants a yes or no may pass null.
  if (hit != nullptr) {
    const auto& h = best->second;
    hit->collider = h.collider->collider;
    // A fraction of 0.25 on a ray of length 40 gives a distance of 10, and the point is then
    // placed on the ray from that distance.
    hit->distance = h.fraction * length;
    hit->point = origin + dir * hit->distance;
    hit->normal = ToVec3(h.normal).Normalized();
  }
  return true;
}

std::vector<RaycastHit> BulletScene::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                                uint32_t mask, QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> out;
  const Vec3 dir = direction.Normalized();
  if (dir.SqrLength() == 0 || !(maxDistance > 0))
    return out;
  SyncForQuery();
  const float length = std::isfinite(maxDistance) ? maxDistance : ReachFrom(origin);
  const btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
  const QueryFilter filter{
      .layerMask = mask, .triggers = HitsTriggers(triggers), .controllers = queriesHitControllers};
  RayCollector collector(filter, from, true);
  // The collector never lowers its fraction here, so Bullet carries on through the whole length of
  // the ray.
  Timed([&] { world_->rayTest(from, to, collector); });
  for (const auto& [id, h] : collector.hits) {
    RaycastHit r;
    r.collider = h.collider->collider;
    r.distance = h.fraction * length;
    r.point = origin + dir * r.distance;
    r.normal = ToVec3(h.normal).Normalized();
    out.push_back(r);
  }
  // Map order is creation order; a stable sort keeps it among equal distances.
  std::stable_sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return a.distance < b.distance;
  });
  return out;
}

bool BulletScene::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                             uint32_t mask, QueryTriggerInteraction triggers, RaycastHit* hit) {
  const Vec3 dir = direction.Normalized();
  if (dir.SqrLength() == 0 || !(maxDistance > 0) || !(radius > 0))
    return false;
  SyncForQuery();
  const float length = std::isfinite(maxDistance) ? maxDistance : ReachFrom(origin);
  const QueryFilter filter{
      .layerMask = mask, .triggers = HitsTriggers(triggers), .controllers = queriesHitControllers};
  SweepCollector collector(filter);
  btSphereShape sphere(radius);
  const btTransform from(btMatrix3x3::getIdentity(), ToBt(origin));
  const btTransform to(btMatrix3x3::getIdentity(), ToBt(origin + dir * length));
  Timed([&] { world_->convexSweepTest(&sphere, from, to, collector); });
  if (collector.collider == nullptr)
    return false;
  if (hit != nullptr) {
    hit->collider = collector.collider->collider;
    // This is how far the sphere's centre travels, not the distance to the contact point. A sphere
    // of radius 1 moving straight at a wall 10 away stops after about 9, with `point` on the wall.
    hit->distance = collector.m_closestHitFraction * length;
    hit->point = ToVec3(collector.point);
    hit->normal = ToVec3(collector.normal).Normalized();
  }
  return true;
}

namespace {

// Whether a sphere meets a collider's shape, from the shape's own geometry; empty for shapes
// without a closed form (triangle meshes), which Bullet's contact test answers instead.
std::optional<bool> SphereMeets(const ColliderRecord& c, const btVector3& centre, btScalar radius) {
  // The caller must have checked that the record has a shape.
  const btCollisionShape& shape = *c.shape;
  switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE: {
      const btScalar reach = radius + static_cast<const btSphereShape&>(shape).getRadius();
      // Comparing squares avoids a square root, and spheres that just touch count as meeting.
      return (ShapeWorldPose(c).getOrigin() - centre).length2() <= reach * reach;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      const btTransform pose = ShapeWorldPose(c);
      const btVector3 along =
          pose.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
      const btVector3 start = pose.getOrigin() - along, d = along * 2;
      const btScalar length2 = d.length2();
      // Finds the point of the capsule's centre line nearest the sphere, held to the line's ends.
      // With a half height of 2 and the sphere's centre 5 along the axis, t is 28 / 16 = 1.75,
      // clamped to 1. A line of no length uses its start, avoiding a division by zero.
      const btScalar t = length2 > 0 ? std::clamp(btScalar((centre - start).dot(d) / length2),
                                                  btScalar(0), btScalar(1))
                                     : btScalar(0);
      const btScalar reach = radius + capsule.getRadius();
      return (start + d * t - centre).length2() <= reach * reach;
    }
    case BOX_SHAPE_PROXYTYPE: {
      const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
      // In the box's frame only the axes on which the centre lies outside add distance, so a
      // centre within the box gives 0 and meets. For half extents of 1 and a local centre of (2,
      // 1.5, 0) the sum is 1 + 0.25 = 1.25: a radius of 1.2 meets, 1.1 does not.
      const btVector3 local = ShapeWorldPose(c).invXform(centre);
      btScalar outside2 = 0;
      for (int k = 0; k < 3; ++k) {
        const btScalar out = std::fabs(local[k]) - half[k];
        if (out > 0)
          outside2 += out * out;
      }
      return outside2 <= radius * radius;
    }
    default:
      return std::nullopt;
  }
}

// Only lists the objects during the broadphase walk, leaving the shape tests until it has
// finished. Returning true keeps the walk going.
struct CandidateCollector final : btBroadphaseAabbCallback {
  bool process(const btBroadphaseProxy* proxy) override {
    objects.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
  std::vector<btCollisionObject*> objects;
};

}  // namespace

std::vector<Collider*> BulletScene::OverlapSphere(Vec3 center, float radius, uint32_t mask,
                                                  QueryTriggerInteraction triggers) {
  std::vector<Collider*> out;
  if (!(radius >= 0))
    return out;
  SyncForQuery();
  const QueryFilter filter{
      .layerMask = mask, .triggers = HitsTriggers(triggers), .controllers = queriesHitControllers};
  // A radius of zero is allowed and acts as a point query; the small minimum gives Bullet a sphere
  // with some size.
  const float r = std::max(radius, 1e-4f);
  const btVector3 centre = ToBt(center);
  btSphereShape sphere(r);
  // The probe is never added to the world; it lives on the stack just to carry the sphere and its
  // pose into the contact test.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btMatrix3x3::getIdentity(), centre));
  OverlapCollector collector(filter, probe);
  // The objects whose bounds meet the sphere's, then each collider's own shape.
  CandidateCollector candidates;
  const btVector3 extent(r, r, r);
  Timed([&] { broadphase_->aabbTest(centre - extent, centre + extent, candidates); });
  const auto test = [&](ColliderRecord* c, btCollisionObject* object) {
    if (c == nullptr || !c->shape || !filter.Accepts(*c))
      return;
    const std::optional<bool> meets = SphereMeets(*c, centre, r);
    // This tests the whole object, not just `c`, so it may report the body's other colliders too.
    // The collector filters each one and merges repeats by id.
    if (!meets)
      Timed([&] { world_->contactPairTest(&probe, object, collector); });
    else if (*meets)
      collector.found.emplace(c->id, c->collider);
  };
  for (btCollisionObject* object : candidates.objects) {
    if (!filter.MayAccept(*object))
      continue;
    if (BodyRecord* body = BodyOf(*object)) {
      // The bounds cover the body as a whole, so its colliders are tested one by one.
      for (ColliderRecord* c : body->children)
        test(c, object);
    } else {
      test(StandaloneOf(*object), object);
    }
  }
  for (const auto& [id, collider] : collector.found)
    out.push_back(collider);
  return out;
}

}  // namespace sg::physics3d
