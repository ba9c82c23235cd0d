#include "platform/physics3d/detail/contact_tracker.h"

#include <array>

#include "platform/core/game_object.h"
#include "platform/physics3d/character_controller.h"
#include "platform/physics3d/detail/convert.h"
#include "platform/physics3d/detail/pair_rules.h"
#include "platform/physics3d/detail/records.h"
#include "platform/physics3d/rigidbody.h"

namespace sg::physics3d {

namespace {

Vec3 VelocityOf(const ColliderRecord& c) {
  if (c.isController)
    return static_cast<const CharacterController*>(c.collider)->velocity();
  return c.attached != nullptr ? c.attached->preStepVelocity : Vec3{};
}

// A collider that can still hear events: in the world, on a live object.
bool CanHear(const Collider* c) {
  return c != nullptr && c->isInWorld() && !c->isDestroyPending() &&
         !c->gameObject().isDestroyPending();
}

template <class Call>
void ForEachReceiver(Collider& self, Call&& call) {
  GameObject* objects[2] = {&self.gameObject(), nullptr};
  if (Rigidbody* body = self.attachedRigidbody();
      body != nullptr && &body->gameObject() != objects[0])
    objects[1] = &body->gameObject();
  for (GameObject* go : objects) {
    if (go == nullptr || go->isDestroyPending() || !go->activeInHierarchy())
      continue;
    // Handlers may add components: those there were when the event came hear it. Most objects
    // hold a handful, copied onto the stack (a step delivers many events).
    constexpr size_t kOnStack = 16;
    const auto& all = go->components();
    const size_t count = all.size();
    std::array<Component*, kOnStack> onStack;
    std::vector<Component*> spilled;
    Component** receivers = onStack.data();
    if (count > kOnStack) {
      spilled.resize(count);
      receivers = spilled.data();
    }
    for (size_t i = 0; i < count; ++i)
      receivers[i] = all[i].get();
    for (size_t i = 0; i < count; ++i) {
      Component* c = receivers[i];
      if (!c->isDestroyed() && !c->isDestroyPending())
        call(*c);
    }
  }
}

Collision MakeCollision(Collider& self, Collider& other, Vec3 relativeVelocity,
                        const std::vector<ContactPoint>& contacts, bool flip) {
  Collision out;
  out.collider = &other;
  out.rigidbody = other.attachedRigidbody();
  out.gameObject = &other.gameObject();
  out.transform = &other.transform();
  out.relativeVelocity = relativeVelocity;
  out.contacts.reserve(contacts.size());
  for (ContactPoint p : contacts) {
    if (flip)
      p.normal = -p.normal;
    p.thisCollider = &self;
    p.otherCollider = &other;
    out.contacts.push_back(p);
  }
  return out;
}

}  // namespace

std::map<ContactTracker::Key, ContactTracker::Pair> ContactTracker::Gather(
    btDispatcher& dispatcher, const LayerMatrix& layers) const {
  std::map<Key, Pair> now;
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    if (points == 0)
      continue;
    const btCollisionObject& objA = *m->getBody0();
    const btCollisionObject& objB = *m->getBody1();
    for (int p = 0; p < points; ++p) {
      const btManifoldPoint& pt = m->getContactPoint(p);
      ColliderRecord* ca = ColliderOf(objA, pt.m_index0);
      ColliderRecord* cb = ColliderOf(objB, pt.m_index1);
      if (ca == nullptr || cb == nullptr || !CollidersMayPair(*ca, *cb, layers))
        continue;
      // Bullet's normal points from B towards A; store it as seen from the lower id.
      Vec3 normal = ToVec3(pt.m_normalWorldOnB);
      if (ca->id > cb->id) {
        std::swap(ca, cb);
        normal = -normal;
      }
      const Key key{ca->id, cb->id};
      auto [it, inserted] = now.try_emplace(key);
      Pair& pair = it->second;
      if (inserted) {
        pair.a = ca->collider;
        pair.b = cb->collider;
        pair.trigger = ca->trigger || cb->trigger;
        pair.relativeVelocity = VelocityOf(*cb) - VelocityOf(*ca);
      }
      pair.awake = pair.awake || objA.isActive() || objB.isActive();
      ContactPoint cp;
      cp.point = ToVec3((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
      cp.normal = normal;
      cp.separation = pt.getDistance();
      pair.contacts.push_back(cp);
    }
  }
  return now;
}

void ContactTracker::Update(btDispatcher& dispatcher, const LayerMatrix& layers) {
  std::map<Key, Pair> now = Gather(dispatcher, layers);
  struct Event {
    Phase phase;
    const Pair* pair;
  };
  std::vector<Event> events;
  // Both maps are ordered by key: merge them into one ordered list of events.
  auto oldIt = touching_.begin();
  auto newIt = now.begin();
  while (oldIt != touching_.end() || newIt != now.end()) {
    if (newIt == now.end() || (oldIt != touching_.end() && oldIt->first < newIt->first)) {
      events.push_back({Phase::kExit, &oldIt->second});
      ++oldIt;
    } else if (oldIt == touching_.end() || newIt->first < oldIt->first) {
      events.push_back({Phase::kEnter, &newIt->second});
      ++newIt;
    } else {
      if (newIt->second.awake)
        events.push_back({Phase::kStay, &newIt->second});
      ++oldIt;
      ++newIt;
    }
  }
  // Handlers may query or change the world: deliver only once the bookkeeping is done.
  std::map<Key, Pair> previous = std::move(touching_);
  touching_ = std::move(now);
  for (const Event& e : events)
    Deliver(e.phase, *e.pair);
}

void ContactTracker::Deliver(Phase phase, const Pair& pair) {
  Collider* a = pair.a.get();
  Collider* b = pair.b.get();
  if (a == nullptr || b == nullptr)
    return;  // one side was destroyed: there is nothing left to name it by
  const auto hearSide = [&](Collider& self, Collider& other, bool flip) {
    if (!CanHear(&self))
      return;
    if (phase != Phase::kExit && !CanHear(&other))
      return;
    if (pair.trigger) {
      ForEachReceiver(self, [&](Component& c) {
        if (phase == Phase::kEnter)
          c.OnTriggerEnter(other);
        else if (phase == Phase::kStay)
          c.OnTriggerStay(other);
        else
          c.OnTriggerExit(other);
      });
      return;
    }
    if (dynamic_cast<CharacterController*>(&self) != nullptr)
      return;
    const Vec3 relative = flip ? -pair.relativeVelocity : pair.relativeVelocity;
    const Collision collision = phase == Phase::kExit
                                    ? MakeCollision(self, other, Vec3{}, {}, flip)
                                    : MakeCollision(self, other, relative, pair.contacts, flip);
    ForEachReceiver(self, [&](Component& c) {
      if (phase == Phase::kEnter)
        c.OnCollisionEnter(collision);
      else if (phase == Phase::kStay)
        c.OnCollisionStay(collision);
      else
        c.OnCollisionExit(collision);
    });
  };
  hearSide(*a, *b, false);
  hearSide(*b, *a, true);
}

}  // namespace sg::physics3d
