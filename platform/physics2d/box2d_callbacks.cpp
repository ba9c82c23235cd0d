/*
 * Answers two questions Box2D asks during a step: whether two fixtures may form a contact, settled
 * by the layers of their colliders' objects, and what friction a touching pair has when it is
 * solved.
 */
#include "platform/physics2d/box2d_callbacks.h"

#include "platform/core/game_object.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/rigidbody2d.h"

namespace sg {

namespace {

bool TravellingAMove(const b2Body* body) {
  const Rigidbody2D* rb = RigidbodyOf(body);
  return rb != nullptr && rb->sim().moved && body->GetType() == b2_dynamicBody;
}

}  // namespace

bool LayerContactFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  return layers_.ShouldCollide(ColliderOf(a)->gameObject().layer(),
                               ColliderOf(b)->gameObject().layer());
}

void MoveFrictionListener::PreSolve(b2Contact* contact, const b2Manifold*) {
  if (TravellingAMove(contact->GetFixtureA()->GetBody()) ||
      TravellingAMove(contact->GetFixtureB()->GetBody())) {
    contact->SetFriction(0);
  } else {
    // A contact keeps its friction from step to step, so without this the zero would outlast the
    // move.
    contact->ResetFriction();
  }
}

}  // namespace sg
