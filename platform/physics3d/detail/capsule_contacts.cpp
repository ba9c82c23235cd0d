/*
 * Works out contact points for capsule–box, sphere–box and sphere–capsule pairs by direct geometry
 * and feeds them to Bullet. InstallCapsuleContacts registers a create function for both orders of
 * each pair, keeping the configuration's own as a fallback; when a pair needs an algorithm, the
 * create function picks between the two by what the objects are. The chosen CapsulePairAlgorithm
 * holds one contact manifold, and on each pass it reads the shapes, calls the matching geometry
 * function and adds the results. Box tests run in the box's own frame and turn their results back
 * to world space. Throughout, the normal points from the other shape towards the first, the point
 * lies on the other shape, and a negative distance means overlap.
 */
#include "platform/physics3d/detail/capsule_contacts.h"

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>
#include <cmath>

namespace sg::physics3d {

namespace {

// Compared with squared distances as well as with direction components: as a squared distance it
// stands for a gap of about 0.00003 units, below which a difference vector is too short to give a
// normal.
constexpr btScalar kTiny = 1e-9f;
// End points whose own contact normal is within this cosine of the closest point's lie against
// the same face.
constexpr btScalar kSameFace = 0.99f;

// The point of the box nearest to p, for a box centred on the origin. A point inside comes back
// unchanged, so it gives no direction to push in.
btVector3 Clamp(const btVector3& p, const btVector3& half) {
  return {std::clamp(p.x(), -half.x(), half.x()), std::clamp(p.y(), -half.y(), half.y()),
          std::clamp(p.z(), -half.z(), half.z())};
}

// Squared distance from p to the box, zero inside. With half extents of 1, the point (2, 0, 3) is
// 1 out along x and 2 out along z, giving 5.
btScalar BoxDistance2(const btVector3& p, const btVector3& half) {
  btScalar sum = 0;
  for (int k = 0; k < 3; ++k) {
    const btScalar out = std::fabs(p[k]) - half[k];
    if (out > 0)
      sum += out * out;
  }
  return sum;
}

// The t in [0, 1] at which a + t d comes closest to the box. The squared distance is convex and
// quadratic between the points where the segment crosses the box's face planes: minimise it on
// each piece. `piece` gets the piece of the closest point.
btScalar ClosestOnSegment(const btVector3& a, const btVector3& d, const btVector3& half,
                          btScalar* distance2, btScalar piece[2]) {
  // Room for the two ends and at most two face planes on each of three axes: 2 + 6 = 8.
  btScalar cuts[8];
  int n = 0;
  cuts[n++] = 0;
  cuts[n++] = 1;
  for (int k = 0; k < 3; ++k) {
    // A segment parallel to these planes does not cross them, and the division below would blow
    // up.
    if (std::fabs(d[k]) < kTiny)
      continue;
    for (const btScalar side : {-1.0f, 1.0f}) {
      const btScalar t = (side * half[k] - a[k]) / d[k];
      // Strictly inside, so that the ends already entered are not entered again.
      if (t > 0 && t < 1)
        cuts[n++] = t;
    }
  }
  std::sort(cuts, cuts + n);
  // Starts from the first end and is replaced only by something strictly closer, so among equal
  // distances the earliest t stays. A segment level above a wide face has only the cuts 0 and 1,
  // and ends with t = 0 and the piece [0, 1].
  btScalar bestT = 0, best = BoxDistance2(a, half);
  piece[0] = 0;
  piece[1] = n > 1 ? cuts[1] : 1;
  for (int i = 0; i + 1 < n; ++i) {
    const btScalar t0 = cuts[i], t1 = cuts[i + 1];
    // No coordinate crosses a face plane within a piece, so its midpoint tells which axes are
    // outside the box for the whole piece, without the rounding doubts of the cuts themselves.
    const btScalar mid = (t0 + t1) / 2;
    // Setting the derivative of the squared distance to zero gives t = -num / den, summed over the
    // outside axes. With a.x = 3, d.x = -4 and a half extent of 1, num is -8 and den 16, so t =
    // 0.5, where x reaches the face at 1.
    btScalar num = 0, den = 0;
    for (int k = 0; k < 3; ++k) {
      const btScalar p = a[k] + mid * d[k];
      if (p > half[k]) {
        num += (a[k] - half[k]) * d[k];
        den += d[k] * d[k];
      } else if (p < -half[k]) {
        num += (a[k] + half[k]) * d[k];
        den += d[k] * d[k];
      }
    }
    // With den near zero the distance does not change along the piece, so its start serves as well
    // as any other point.
    const btScalar t = den > kTiny ? std::clamp(-num / den, t0, t1) : t0;
    const btScalar f = BoxDistance2(a + d * t, half);
    if (f < best) {
      best = f;
      bestT = t;
      piece[0] = t0;
      piece[1] = t1;
    }
  }
  *distance2 = best;
  return bestT;
}

// The segment inside the box: the face it leaves through soonest, and the contacts of the part
// of the segment over that face.
int PenetratingContacts(const btVector3& a, const btVector3& b, btScalar radius,
                        const btTransform& box, const btVector3& half, btScalar reach,
                        CapsuleContact out[2]) {
  int face = 0;
  btScalar side = 1, leastPush = SIMD_INFINITY;
  for (int k = 0; k < 3; ++k) {
    for (const btScalar s : {-1.0f, 1.0f}) {
      // How far the whole segment must move towards this side to clear the face, so its deeper end
      // decides. With a half extent of 1 and ends at 0.5 and 0.8, the positive side needs 0.5 and
      // the negative side 1.8. The radius would add the same to every face and is left out.
      const btScalar push = half[k] - std::min(s * a[k], s * b[k]);
      if (push < leastPush) {
        leastPush = push;
        face = k;
        side = s;
      }
    }
  }
  // The part of the segment within the face's sides.
  const btVector3 d = b - a;
  // Clips the segment against the two pairs of planes beside the face, narrowing [t0, t1] on each
  // axis.
  btScalar t0 = 0, t1 = 1;
  for (int k = 0; k < 3; ++k) {
    if (k == face)
      continue;
    if (std::fabs(d[k]) < kTiny) {
      // Parallel to this pair of planes and outside them: a negative t1 marks the range as empty,
      // and later axes can only lower it.
      if (std::fabs(a[k]) > half[k])
        t1 = -1;
      continue;
    }
    btScalar enter = (-half[k] - a[k]) / d[k], leave = (half[k] - a[k]) / d[k];
    if (enter > leave)
      std::swap(enter, leave);
    t0 = std::max(t0, enter);
    t1 = std::min(t1, leave);
  }
  // The segment may merely be within kTiny of the box, so the clipped range can be empty.
  if (t1 < t0) {
    t0 = 0;  // only an edge region: the deepest end alone
    t1 = side * a[face] <= side * b[face] ? 0 : 1;
    t0 = t1;
  }
  btVector3 normal(0, 0, 0);
  normal[face] = side;
  const btVector3 worldNormal = box.getBasis() * normal;
  int count = 0;
  for (const btScalar t : {t0, t1}) {
    // Two points this close together would be one contact counted twice.
    if (count == 1 && t1 - t0 < 1e-4f)
      break;
    btVector3 p = a + d * t;
    // Measured along the face normal from the capsule's surface: with a half extent of 1, an axis
    // point at 0.5 and a radius of 0.3, this is 0.5 - 1 - 0.3 = -0.8. The shallower end may stick
    // out of the box and be too far away to count.
    const btScalar distance = side * p[face] - half[face] - radius;
    if (distance > reach)
      continue;
    p = Clamp(p, half);
    // Clamping leaves a point inside the box where it is, so it still has to be moved out onto the
    // face.
    p[face] = side * half[face];
    out[count++] = {worldNormal, box * p, distance};
  }
  return count;
}

}  // namespace

// Writes up to two contacts to `out` and returns how many. `reach` is the widest gap between the
// surfaces that still gives a contact.
int CapsuleBoxContacts(const btVector3& end0, const btVector3& end1, btScalar radius,
                       const btTransform& box, const btVector3& half, btScalar reach,
                       CapsuleContact out[2]) {
  const btVector3 a = box.invXform(end0), b = box.invXform(end1);
  const btScalar margin = radius + reach;
  for (int k = 0; k < 3; ++k) {
    // A cheap way out: both ends lie beyond the same face by more than radius and reach, so no
    // point between them can be near enough.
    if (std::min(a[k], b[k]) > half[k] + margin || std::max(a[k], b[k]) < -half[k] - margin)
      return 0;
  }
  const btVector3 d = b - a;
  btScalar f = 0, piece[2];
  const btScalar t = ClosestOnSegment(a, d, half, &f, piece);
  // The axis itself touches or enters the box, so there is no gap to take a normal from.
  if (f <= kTiny)
    return PenetratingContacts(a, b, radius, box, half, reach, out);
  const btVector3 q = a + d * t;
  const btVector3 c = Clamp(q, half);
  const btScalar gap = std::sqrt(f);
  if (gap - radius > reach)
    return 0;
  // From the box towards the capsule's axis, still in the box's frame; gap is above zero here
  // because f exceeded kTiny.
  const btVector3 normal = (q - c) / gap;
  // The ends of the stretch of segment along the same face: a capsule lying on a floor, or across
  // a ledge's edge, rests on both.
  CapsuleContact ends[2];
  int endCount = 0;
  for (const btScalar te : piece) {
    // This end is the closest point itself, which is handled separately below.
    if (std::fabs(te - t) < 1e-4f)
      continue;
    const btVector3 e = a + d * te;
    const btScalar fe = BoxDistance2(e, half);
    if (fe <= kTiny)
      continue;
    const btScalar ge = std::sqrt(fe);
    const btVector3 ce = Clamp(e, half);
    // Its own normal must nearly match the closest point's: a cosine of 0.99 allows about 8
    // degrees. An end hanging past an edge, whose normal leans further, is dropped.
    if (ge - radius > reach || ((e - ce) / ge).dot(normal) < kSameFace)
      continue;
    ends[endCount++] = {box.getBasis() * ((e - ce) / ge), box * ce, ge - radius};
  }
  // The closest point lies between two usable ends. There is room for two contacts, and the outer
  // pair supports the capsule over a longer stretch.
  if (endCount == 2) {
    out[0] = ends[0];
    out[1] = ends[1];
    return 2;
  }
  out[0] = {box.getBasis() * normal, box * c, gap - radius};
  if (endCount == 1) {
    out[1] = ends[0];
    return 2;
  }
  return 1;
}

// Returns whether there is a contact, and leaves `out` untouched when there is none.
bool SphereBoxContact(const btVector3& centre, btScalar radius, const btTransform& box,
                      const btVector3& half, btScalar reach, CapsuleContact* out) {
  const btVector3 p = box.invXform(centre);
  const btScalar f = BoxDistance2(p, half);
  if (f > kTiny) {
    const btScalar gap = std::sqrt(f);
    if (gap - radius > reach)
      return false;
    const btVector3 c = Clamp(p, half);
    *out = {box.getBasis() * ((p - c) / gap), box * c, gap - radius};
    return true;
  }
  // The centre inside: out through the nearest face.
  int face = 0;
  // The same choice of nearest face as for a segment, with a single point. With a half extent of
  // 1, a centre at 0.7 and a radius of 0.5, the push is 0.3 and the distance -0.8.
  btScalar side = 1, leastPush = SIMD_INFINITY;
  for (int k = 0; k < 3; ++k) {
    for (const btScalar s : {-1.0f, 1.0f}) {
      const btScalar push = half[k] - s * p[k];
      if (push < leastPush) {
        leastPush = push;
        face = k;
        side = s;
      }
    }
  }
  btVector3 normal(0, 0, 0);
  normal[face] = side;
  btVector3 onFace = p;
  onFace[face] = side * half[face];
  *out = {box.getBasis() * normal, box * onFace, -leastPush - radius};
  return true;
}

// Finds the point of the capsule's axis nearest to the sphere's centre, then treats the pair as
// two spheres: centres 1 apart with radii 0.4 and 0.5 give a distance of 0.1.
bool SphereCapsuleContact(const btVector3& centre, btScalar sphereRadius, const btVector3& end0,
                          const btVector3& end1, btScalar capsuleRadius, btScalar reach,
                          CapsuleContact* out) {
  const btVector3 d = end1 - end0;
  const btScalar length2 = d.length2();
  // An axis of no length would divide by zero; its one point is then used.
  const btScalar t = length2 > kTiny
                         ? std::clamp((centre - end0).dot(d) / length2, btScalar(0), btScalar(1))
                         : btScalar(0);
  const btVector3 q = end0 + d * t;
  const btVector3 v = centre - q;
  const btScalar gap = v.length();
  const btScalar distance = gap - sphereRadius - capsuleRadius;
  if (distance > reach)
    return false;
  btVector3 normal;
  if (gap > 1e-6f) {
    normal = v / gap;
  } else {
    // The centre on the axis: out sideways.
    btVector3 side = length2 > kTiny ? d.cross(btVector3(1, 0, 0)) : btVector3(0, 1, 0);
    // The cross product with x vanishes when the axis runs along x; y is then perpendicular enough
    // to give a direction.
    if (side.length2() < kTiny)
      side = d.cross(btVector3(0, 1, 0));
    normal = side.normalized();
  }
  *out = {normal, q + normal * capsuleRadius, distance};
  return true;
}

namespace {

// The wrapper's transform is that of the shape itself, so a capsule inside a compound gets its own
// place. The cast relies on the create functions being registered by shape type.
void CapsuleEnds(const btCollisionObjectWrapper& w, btVector3* end0, btVector3* end1,
                 btScalar* radius) {
  const auto& capsule = static_cast<const btCapsuleShape&>(*w.getCollisionShape());
  const btTransform& t = w.getWorldTransform();
  // Bullet's half height leaves out the round caps, so the ends are the centres of the caps.
  const btVector3 along = t.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
  *end0 = t.getOrigin() + along;
  *end1 = t.getOrigin() - along;
  *radius = capsule.getRadius();
}

// A capsule (first) against a box, a sphere (first) against a capsule or a sphere (first) against
// a box, with a manifold of its own ordered first, other — as Bullet's convex pairs keep it,
// inside compounds too.
class CapsulePairAlgorithm final : public btActivatingCollisionAlgorithm {
 public:
  // Each kind names the first shape, then the other.
  enum class Kind { kCapsuleBox, kSphereCapsule, kSphereBox };

  CapsulePairAlgorithm(const btCollisionAlgorithmConstructionInfo& ci,
                       const btCollisionObjectWrapper* w0, const btCollisionObjectWrapper* w1,
                       bool swapped, Kind kind)
      : btActivatingCollisionAlgorithm(ci, w0, w1), swapped_(swapped), kind_(kind) {
    const btCollisionObjectWrapper* first = swapped ? w1 : w0;
    const btCollisionObjectWrapper* other = swapped ? w0 : w1;
    // The manifold is made with the first shape's object as its first body, whichever order the
    // dispatcher passed. For a pair that must not collide it stays null, and the other methods
    // check for that.
    if (m_dispatcher->needsCollision(first->getCollisionObject(), other->getCollisionObject()))
      manifold_ =
          m_dispatcher->getNewManifold(first->getCollisionObject(), other->getCollisionObject());
  }
  // The manifold came from the dispatcher and goes back to it.
  ~CapsulePairAlgorithm() override {
    if (manifold_ != nullptr)
      m_dispatcher->releaseManifold(manifold_);
  }

  void processCollision(const btCollisionObjectWrapper* w0, const btCollisionObjectWrapper* w1,
                        const btDispatcherInfo&, btManifoldResult* result) override {
    if (manifold_ == nullptr)
      return;
    // The wrappers arrive in the order seen at construction, so swapped_ still tells which one is
    // the capsule or sphere.
    const btCollisionObjectWrapper& first = swapped_ ? *w1 : *w0;
    const btCollisionObjectWrapper& other = swapped_ ? *w0 : *w1;
    result->setPersistentManifold(manifold_);
    // Using the distance at which Bullet drops a cached point means that new points are made
    // within the same range as old ones are kept.
    const btScalar reach = manifold_->getContactBreakingThreshold();
    CapsuleContact contacts[2];
    int count = 0;
    if (kind_ == Kind::kCapsuleBox) {
      btVector3 e0, e1;
      btScalar radius = 0;
      CapsuleEnds(first, &e0, &e1, &radius);
      const auto& box = static_cast<const btBoxShape&>(*other.getCollisionShape());
      // The extents with margin are the box's full size; Bullet stores them with the margin taken
      // off.
      count = CapsuleBoxContacts(e0, e1, radius, other.getWorldTransform(),
                                 box.getHalfExtentsWithMargin(), reach, contacts);
    } else if (kind_ == Kind::kSphereBox) {
      const auto& sphere = static_cast<const btSphereShape&>(*first.getCollisionShape());
      const auto& box = static_cast<const btBoxShape&>(*other.getCollisionShape());
      count = SphereBoxContact(first.getWorldTransform().getOrigin(), sphere.getRadius(),
                               other.getWorldTransform(), box.getHalfExtentsWithMargin(), reach,
                               contacts)
                  ? 1
                  : 0;
    } else {
      btVector3 e0, e1;
      btScalar radius = 0;
      CapsuleEnds(other, &e0, &e1, &radius);
      const auto& sphere = static_cast<const btSphereShape&>(*first.getCollisionShape());
      count = SphereCapsuleContact(first.getWorldTransform().getOrigin(), sphere.getRadius(), e0,
                                   e1, radius, reach, contacts)
                  ? 1
                  : 0;
    }
    for (int i = 0; i < count; ++i)
      result->addContactPoint(contacts[i].normal, contacts[i].onOther, contacts[i].distance);
    // Runs even when no point was added: points cached from earlier passes are moved with the
    // objects, and those that have come apart are removed.
    if (manifold_->getNumContacts() > 0)
      result->refreshContactPoints();
  }

  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    // As a fraction of the step, 1 reports no earlier impact.
    return 1;
  }

  void getAllContactManifolds(btManifoldArray& manifolds) override {
    if (manifold_ != nullptr)
      manifolds.push_back(manifold_);
  }

  // Bodies locked to a plane (side-on ragdolls) against each other and against static
  // colliders. Every other pair keeps Bullet's test, so that games in full 3D move exactly as
  // they did: free bodies, kinematic objects (a character controller's capsule, a moved
  // platform) and triggers.
  struct CreateFunc final : btCollisionAlgorithmCreateFunc {
    // m_swapped belongs to Bullet's base class; it is set when the box comes first, or the capsule
    // in a sphere pair.
    explicit CreateFunc(Kind k, bool swap) : kind(k) { m_swapped = swap; }
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* w0,
                                                   const btCollisionObjectWrapper* w1) override {
      // One object that does not qualify sends the pair to Bullet's algorithm. The choice is made
      // when the algorithm is created, and Bullet keeps that algorithm with the overlapping pair,
      // so a later change of a body's factors does not switch a pair that already has one.
      if (fallback != nullptr &&
          (!Ours(*w0->getCollisionObject()) || !Ours(*w1->getCollisionObject())))
        return fallback->CreateCollisionAlgorithm(ci, w0, w1);
      // The memory is the dispatcher's, which also destroys the algorithm and frees it; hence the
      // size limit asserted below.
      void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsulePairAlgorithm));
      return new (memory) CapsulePairAlgorithm(ci, w0, w1, m_swapped, kind);
    }
    static bool Ours(const btCollisionObject& o) {
      if (o.isKinematicObject() || !o.hasContactResponse())
        return false;
      const btRigidBody* body = btRigidBody::upcast(&o);
      // Static objects qualify without a look at their factors, which say nothing about something
      // that does not move.
      if (body == nullptr || o.isStaticObject())
        return true;
      const btVector3& moves = body->getLinearFactor();
      const btVector3& turns = body->getAngularFactor();
      const int frozenMoves = (moves.x() == 0) + (moves.y() == 0) + (moves.z() == 0);
      const int frozenTurns = (turns.x() == 0) + (turns.y() == 0) + (turns.z() == 0);
      // A body with linear factor (1, 1, 0) and angular factor (0, 0, 1) moves in the xy plane and
      // turns about z: one frozen move and two frozen turns, so it qualifies. A free body has none
      // of either.
      return frozenMoves >= 1 && frozenTurns >= 2;
    }
    Kind kind;
    btCollisionAlgorithmCreateFunc* fallback = nullptr;
  };

 private:
  btPersistentManifold* manifold_ = nullptr;
  bool swapped_;
  Kind kind_;
};

// The dispatcher's pool holds algorithms up to the size of its largest own one.
static_assert(sizeof(CapsulePairAlgorithm) <= sizeof(btConvexConvexAlgorithm));

// The names give the order in which the dispatcher passes the shapes; `true` marks those where the
// algorithm's first shape comes second.
CapsulePairAlgorithm::CreateFunc g_capsuleBox(CapsulePairAlgorithm::Kind::kCapsuleBox, false);
CapsulePairAlgorithm::CreateFunc g_boxCapsule(CapsulePairAlgorithm::Kind::kCapsuleBox, true);
CapsulePairAlgorithm::CreateFunc g_sphereCapsule(CapsulePairAlgorithm::Kind::kSphereCapsule, false);
CapsulePairAlgorithm::CreateFunc g_capsuleSphere(CapsulePairAlgorithm::Kind::kSphereCapsule, true);
CapsulePairAlgorithm::CreateFunc g_sphereBox(CapsulePairAlgorithm::Kind::kSphereBox, false);
CapsulePairAlgorithm::CreateFunc g_boxSphere(CapsulePairAlgorithm::Kind::kSphereBox, true);

}  // namespace

// The fallbacks are taken from the configuration and set before registering, so a create function
// in use already has somewhere to send the pairs it does not take.
void InstallCapsuleContacts(btCollisionDispatcher& dispatcher, btCollisionConfiguration& config) {
  g_capsuleBox.fallback =
      config.getCollisionAlgorithmCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE);
  g_boxCapsule.fallback =
      config.getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE);
  g_sphereCapsule.fallback =
      config.getCollisionAlgorithmCreateFunc(SPHERE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE);
  g_capsuleSphere.fallback =
      config.getCollisionAlgorithmCreateFunc(CAPSULE_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE);
  g_sphereBox.fallback =
      config.getCollisionAlgorithmCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE);
  g_boxSphere.fallback =
      config.getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE);
  // The dispatcher looks functions up by the types in the order given, so both orders need an
  // entry. It keeps the address passed, which is why the create functions are globals.
  dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE,
                                         &g_capsuleBox);
  dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE,
                                         &g_boxCapsule);
  dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE,
                                         &g_sphereCapsule);
  dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE,
                                         &g_capsuleSphere);
  dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &g_sphereBox);
  dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &g_boxSphere);
}

}  // namespace sg::physics3d
