#include "platform/physics2d/contact_delivery.h"

#include <vector>

#include "platform/core/game_object.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/collision2d.h"
#include "platform/physics2d/rigidbody2d.h"

namespace sg {

namespace {

bool Receives(const GameObject& go) {
  return !go.isDestroyed() && !go.isDestroyPending() && go.activeInHierarchy();
}

// Snapshot first: a handler may add components to the very object being called.
std::vector<Component*> Receivers(const ContactSide& side) {
  std::vector<Component*> out;
  GameObject* objects[2] = {&side.collider->gameObject(),
                            side.body ? &side.body->gameObject() : nullptr};
  if (objects[1] == objects[0])
    objects[1] = nullptr;
  for (GameObject* go : objects) {
    if (go == nullptr || !Receives(*go))
      continue;
    for (const auto& c : go->components())
      out.push_back(c.get());
  }
  return out;
}

Vec2 StepVelocity(const Rigidbody2D* body) {
  return body ? body->sim().stepVelocity : Vec2{};
}

Collision2D MakeCollision(const ContactSide& self, const ContactSide& other, bool selfIsA,
                          const ContactSample* samples, int count) {
  Collision2D c;
  c.collider = other.collider;
  c.rigidbody = other.body;
  c.gameObject = other.body ? &other.body->gameObject() : &other.collider->gameObject();
  c.transform = &c.gameObject->transform();
  c.otherCollider = self.collider;
  c.otherRigidbody = self.body;
  c.relativeVelocity = StepVelocity(other.body) - StepVelocity(self.body);
  c.contacts.reserve(size_t(count));
  for (int i = 0; i < count; ++i) {
    ContactPoint2D p;
    p.point = samples[i].point;
    // Samples point from a to b; the receiver wants the normal pointing at itself.
    p.normal = selfIsA ? -samples[i].normal : samples[i].normal;
    p.separation = samples[i].separation;
    p.normalImpulse = samples[i].normalImpulse;
    p.tangentImpulse = samples[i].tangentImpulse;
    p.collider = other.collider;
    p.otherCollider = self.collider;
    c.contacts.push_back(p);
  }
  return c;
}

void CallOne(Component& c, ContactPhase phase, bool trigger, Collider2D& other,
             const Collision2D& collision) {
  if (c.isDestroyed() || c.isDestroyPending())
    return;
  if (!Receives(c.gameObject()))
    return;
  if (trigger) {
    switch (phase) {
      case ContactPhase::kEnter:
        c.OnTriggerEnter2D(other);
        break;
      case ContactPhase::kStay:
        c.OnTriggerStay2D(other);
        break;
      case ContactPhase::kExit:
        c.OnTriggerExit2D(other);
        break;
    }
    return;
  }
  switch (phase) {
    case ContactPhase::kEnter:
      c.OnCollisionEnter2D(collision);
      break;
    case ContactPhase::kStay:
      c.OnCollisionStay2D(collision);
      break;
    case ContactPhase::kExit:
      c.OnCollisionExit2D(collision);
      break;
  }
}

void DeliverSide(ContactPhase phase, const ContactSide& self, const ContactSide& other,
                 bool selfIsA, bool trigger, const ContactSample* samples, int count) {
  const std::vector<Component*> receivers = Receivers(self);
  if (receivers.empty())
    return;
  Collision2D collision;
  if (!trigger)
    collision =
        MakeCollision(self, other, selfIsA, phase == ContactPhase::kExit ? nullptr : samples,
                      phase == ContactPhase::kExit ? 0 : count);
  for (Component* c : receivers)
    CallOne(*c, phase, trigger, *other.collider, collision);
}

}  // namespace

void DeliverContact(ContactPhase phase, const ContactSide& a, const ContactSide& b, bool trigger,
                    const ContactSample* samples, int count) {
  DeliverSide(phase, a, b, true, trigger, samples, count);
  DeliverSide(phase, b, a, false, trigger, samples, count);
}

}  // namespace sg
