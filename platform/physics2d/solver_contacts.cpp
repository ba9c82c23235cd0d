/*
 * Walks the world's contact list and hands each touching pair to the TouchingSet, whose Finish
 * later sorts and merges them.
 */
#include "platform/physics2d/solver_contacts.h"

#include "platform/physics2d/box2d_link.h"

namespace sg {

void GatherSolverContacts(b2World& world, TouchingSet& out) {
  for (b2Contact* c = world.GetContactList(); c != nullptr; c = c->GetNext()) {
    // Box2D keeps a contact while the enlarged bounding boxes overlap, so a listed pair may still
    // be apart.
    if (!c->IsTouching())
      continue;
    const b2Fixture* fa = c->GetFixtureA();
    const b2Fixture* fb = c->GetFixtureB();
    const bool trigger = fa->IsSensor() || fb->IsSensor();
    ContactSample samples[b2_maxManifoldPoints];
    int count = 0;
    // A sensor pair is added with a count of 0, so its uninitialised manifold data is never read.
    if (!trigger) {
      b2WorldManifold wm;
      c->GetWorldManifold(&wm);
      const b2Manifold* m = c->GetManifold();
      for (; count < m->pointCount; ++count) {
        samples[count].point = FromB2(wm.points[count]);
        samples[count].normal = FromB2(wm.normal);
        samples[count].separation = wm.separations[count];
        samples[count].normalImpulse = m->points[count].normalImpulse;
        samples[count].tangentImpulse = m->points[count].tangentImpulse;
      }
    }
    out.Add(ColliderOf(fa), ColliderOf(fb), trigger, samples, count);
  }
}

}  // namespace sg
