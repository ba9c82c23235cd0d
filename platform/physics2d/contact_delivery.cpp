/*
 * Turns one contact event into callbacks on components. DeliverContact runs DeliverSide once per
 * side with the roles swapped; each run takes a snapshot of that side's components, describes the
 * collision from their point of view unless the pair is a trigger, and calls them one by one.
 * Handlers may destroy or deactivate objects on the way, so each component is checked again just
 * before its call.
 */
#include "platform/physics2d/contact_delivery.h"

#include <memory>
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

// Delivery runs for every pair in every step and may nest (a callback that ends a contact
// delivers its exit at once), so its buffers come from a stack of reusable ones.
struct Scratch {
  std::vector<Component*> receivers;
  Collision2D collision;
};

// Push and Pop must pair up, last in, first out. The buffers are held by pointer, so a reference
// from Push stays valid when a nested Push makes the vector grow.
class ScratchStack {
 public:
  Scratch& Push() {
    // With two buffers made and a depth of 1, a push reuses the second; only nesting deeper than
    // before allocates.
    if (depth_ == stack_.size())
      stack_.push_back(std::make_unique<Scratch>());
    return *stack_[depth_++];
  }
  void Pop() { --depth_; }

 private:
  std::vector<std::unique_ptr<Scratch>> stack_;
  size_t depth_ = 0;
};

ScratchStack& Scratches() {
  static ScratchStack stack;
  return stack;
}

// Snapshot first: a handler may add components to the very object being called.
void CollectReceivers(const ContactSide& side, std::vector<Component*>& out) {
  out.clear();
  GameObject* objects[2] = {&side.collider->gameObject(),
                            side.body ? &side.body->gameObject() : nullptr};
  // When the body sits on the collider's own object, listing that object twice would call its
  // components twice.
  if (objects[1] == objects[0])
    objects[1] = nullptr;
  for (GameObject* go : objects) {
    if (go == nullptr || !Receives(*go))
      continue;
    for (const auto& c : go->components())
      out.push_back(c.get());
  }
}

// A side without a body counts as standing still.
Vec2 StepVelocity(const Rigidbody2D* body) {
  return body ? body->sim().stepVelocity : Vec2{};
}

void FillCollision(Collision2D& c, const ContactSide& self, const ContactSide& other, bool selfIsA,
                   const ContactSample* samples, int count) {
  c.collider = other.collider;
  c.rigidbody = other.body;
  c.gameObject = other.body ? &other.body->gameObject() : &other.collider->gameObject();
  c.transform = &c.gameObject->transform();
  c.otherCollider = self.collider;
  c.otherRigidbody = self.body;
  // A body falling at (0, -5) onto a static floor is told (0, 5), and the floor's components are
  // told (0, -5).
  c.relativeVelocity = StepVelocity(other.body) - StepVelocity(self.body);
  // The buffer is reused and may still hold the points of an earlier delivery.
  c.contacts.clear();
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
}

void CallOne(Component& c, ContactPhase phase, bool trigger, Collider2D& other,
             const Collision2D& collision) {
  // Repeated for each call because a receiver earlier in the same snapshot may have destroyed this
  // component or switched its object off.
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
  Scratch& scratch = Scratches().Push();
  CollectReceivers(self, scratch.receivers);
  if (!scratch.receivers.empty()) {
    // Trigger callbacks take just the other collider, so for them the collision is left unfilled
    // and may hold old data.
    if (!trigger) {
      const bool exit = phase == ContactPhase::kExit;
      FillCollision(scratch.collision, self, other, selfIsA, exit ? nullptr : samples,
                    exit ? 0 : count);
    }
    for (Component* c : scratch.receivers)
      CallOne(*c, phase, trigger, *other.collider, scratch.collision);
  }
  Scratches().Pop();
}

}  // namespace

// Both sides get the same samples: a normal of (0, 1) from a to b reaches side a as (0, -1) and
// side b unchanged.
void DeliverContact(ContactPhase phase, const ContactSide& a, const ContactSide& b, bool trigger,
                    const ContactSample* samples, int count) {
  DeliverSide(phase, a, b, true, trigger, samples, count);
  DeliverSide(phase, b, a, false, trigger, samples, count);
}

}  // namespace sg
