#pragma once

// Contacts of capsules with boxes and with spheres, and of spheres with boxes, computed directly
// from the shapes. Internal to platform/physics3d.
//
// Bullet meets these pairs with its general convex test (an iterative search for the closest
// points), one point per step. A capsule is a segment with a radius, so its distance to a box or
// a sphere has a closed form: the closest points of the segment and the box (or the sphere's
// centre), with the ends of the stretch of segment that lies along the same face (a limb lying
// on a floor rests on both ends at once), and, when the segment itself is inside the box, the face
// through which it leaves the box soonest.
#include <btBulletCollisionCommon.h>

namespace sg::physics3d {

// Registers the three pair kinds with `dispatcher`, both ways round, for bodies locked to a plane
// and static colliders; every other pair keeps `config`'s own test.
void InstallCapsuleContacts(btCollisionDispatcher& dispatcher, btCollisionConfiguration& config);

// One contact between a capsule and a box or a sphere, as Bullet's manifolds take it: the normal
// points from the other shape (box or capsule) towards the first (capsule or sphere), `onOther`
// lies on the other shape, `distance` is negative while they overlap.
struct CapsuleContact {
  btVector3 normal;
  btVector3 onOther;
  btScalar distance;
};

// Contacts of a capsule (segment end points, radius) with a box (pose, half extents) closer than
// `reach`; at most two. Returns how many.
int CapsuleBoxContacts(const btVector3& end0, const btVector3& end1, btScalar radius,
                       const btTransform& box, const btVector3& half, btScalar reach,
                       CapsuleContact out[2]);

// The contact of a sphere (centre, radius) with a box (pose, half extents) closer than `reach`,
// if any: the closest point of the box, or, with the centre inside, the face it leaves soonest.
bool SphereBoxContact(const btVector3& centre, btScalar radius, const btTransform& box,
                      const btVector3& half, btScalar reach, CapsuleContact* out);

// The contact of a sphere with a capsule closer than `reach`, if any.
bool SphereCapsuleContact(const btVector3& centre, btScalar sphereRadius, const btVector3& end0,
                          const btVector3& end1, btScalar capsuleRadius, btScalar reach,
                          CapsuleContact* out);

}  // namespace sg::physics3d
