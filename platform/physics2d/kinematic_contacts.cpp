/*
 * Finds touching pairs in which a kinematic body meets a static or another kinematic one, and adds
 * them to the step's TouchingSet. For each fixture of an enabled kinematic body the broad phase
 * proposes candidates, body type, id and layer checks thin them out, and Touch decides. Touch
 * first tests the poses at the end of the step and, failing that, sweeps both shapes from their
 * start poses. It therefore has to run after the world has stepped, while stepStartPose still
 * holds that step's start.
 */
#include "platform/physics2d/kinematic_contacts.h"

#include "platform/core/game_object.h"
#include "platform/physics2d/box2d_clock.h"
#include "platform/physics2d/box2d_link.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/physics2d/shape_collide.h"

namespace sg {

namespace {

class CollectFixtures : public b2QueryCallback {
 public:
  explicit CollectFixtures(std::vector<b2Fixture*>& out) : out_(out) {}
  bool ReportFixture(b2Fixture* fixture) override {
    out_.push_back(fixture);
    return true;
  }

 private:
  std::vector<b2Fixture*>& out_;
};

b2Sweep SweepOf(const b2Body& body, const Pose2D& start) {
  b2Sweep sweep;
  // Box2D sweeps move the centre of mass, not the body origin, so the start pose is applied to the
  // local centre. Alpha 0 makes time 0 the start and time 1 the end of the step.
  sweep.localCenter = body.GetLocalCenter();
  const b2Transform xf0 = ToB2(start);
  sweep.c0 = b2Mul(xf0, sweep.localCenter);
  sweep.c = body.GetWorldCenter();
  sweep.a0 = start.angle;
  sweep.a = body.GetAngle();
  sweep.alpha0 = 0;
  return sweep;
}

Pose2D StartPose(const b2Body& body) {
  // Only kinematic bodies with a Rigidbody2D use a recorded start. For others the current pose is
  // returned, so Moved's exact comparison finds no motion and the body stands still in the sweep.
  if (const Rigidbody2D* rb = RigidbodyOf(&body); rb && body.GetType() == b2_kinematicBody)
    return rb->sim().stepStartPose;
  return {FromB2(body.GetPosition()), body.GetAngle()};
}

bool Moved(const b2Body& body, const Pose2D& start) {
  return start.position != FromB2(body.GetPosition()) || start.angle != body.GetAngle();
}

// Whether two fixtures touch, with contact points for solid pairs.
int Touch(const b2Fixture& fa, const b2Fixture& fb, bool trigger, ContactSample out[2]) {
  // The result is the number of contact points, -1 for touching without points, or 0 for apart.
  const b2Body& ba = *fa.GetBody();
  const b2Body& bb = *fb.GetBody();
  const b2Shape& sa = *fa.GetShape();
  const b2Shape& sb = *fb.GetShape();
  const b2Transform& xfA = ba.GetTransform();
  const b2Transform& xfB = bb.GetTransform();
  if (trigger) {
    if (b2TestOverlap(&sa, 0, &sb, 0, xfA, xfB))
      return -1;  // touching, no points
  } else if (const int n = CollideShapes(sa, xfA, sb, xfB, out); n > 0) {
    return n;
  }

  const Pose2D startA = StartPose(ba), startB = StartPose(bb);
  if (!Moved(ba, startA) && !Moved(bb, startB))
    return 0;
  b2TOIInput input;
  input.proxyA.Set(&sa, 0);
  input.proxyB.Set(&sb, 0);
  input.sweepA = SweepOf(ba, startA);
  input.sweepB = SweepOf(bb, startB);
  input.tMax = 1.0f;
  b2TOIOutput toi;
  b2TimeOfImpact(&toi, &input);
  if (toi.state != b2TOIOutput::e_touching && toi.state != b2TOIOutput::e_overlapped)
    return 0;
  if (trigger)
    return -1;
  // The end poses gave no points, so they are taken at the moment of impact. Shapes that meet
  // within the sweep's tolerance may still yield none there, and the pair then counts as touching
  // without points.
  b2Transform atA, atB;
  input.sweepA.GetTransform(&atA, toi.t);
  input.sweepB.GetTransform(&atB, toi.t);
  const int n = CollideShapes(sa, atA, sb, atB, out);
  return n > 0 ? n : -1;
}

}  // namespace

void GatherKinematicContacts(b2World& world, const std::vector<Rigidbody2D*>& bodies,
                             const LayerCollisionMatrix& layers, TouchingSet& out) {
  std::vector<b2Fixture*> candidates;
  CollectFixtures collect(candidates);
  for (Rigidbody2D* rb : bodies) {
    b2Body* body = rb->sim().body;
    if (body == nullptr || !body->IsEnabled() || body->GetType() != b2_kinematicBody)
      continue;
    for (b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
      candidates.clear();
      {
        const Box2DClock clock;
        world.QueryAABB(&collect, f->GetAABB(0));  // the fat box covers this step's sweep
      }
      Collider2D* ca = ColliderOf(f);
      for (b2Fixture* g : candidates) {
        const b2Body* other = g->GetBody();
        if (other == body || other->GetType() == b2_dynamicBody)
          continue;
        // Each kinematic pair is handled from the side created first.
        if (other->GetType() == b2_kinematicBody &&
            RigidbodyOf(other)->instanceId() < rb->instanceId())
          continue;
        Collider2D* cb = ColliderOf(g);
        if (!layers.ShouldCollide(ca->gameObject().layer(), cb->gameObject().layer()))
          continue;
        const bool trigger = f->IsSensor() || g->IsSensor();
        ContactSample samples[b2_maxManifoldPoints];
        const int n = Touch(*f, *g, trigger, samples);
        if (n != 0)
          out.Add(ca, cb, trigger, samples, n > 0 ? n : 0);
      }
    }
  }
}

}  // namespace sg
