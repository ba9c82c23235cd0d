#include "platform/physics3d/detail/contact_tracker.h"

#include <algorithm>

#include "platform/core/component_snapshot.h"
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
    // Handlers may add components: those there were when the event came hear it.
    ForEachCurrentComponent(*go, call);
  }
}

// Whether any component that would hear `self`'s stay (as ForEachReceiver picks them) may
// listen to it: a stay nobody overrides is not built.
bool AnyMayHearStay(Collider& self, bool trigger) {
  GameObject* objects[2] = {&self.gameObject(), nullptr};
  if (Rigidbody* body = self.attachedRigidbody();
      body != nullptr && &body->gameObject() != objects[0])
    objects[1] = &body->gameObject();
  for (GameObject* go : objects) {
    if (go == nullptr || go->isDestroyPending() || !go->activeInHierarchy())
      continue;
    for (const auto& c : go->components()) {
      if (!c->isDestroyed() && !c->isDestroyPending() &&
          (trigger ? c->mayHearTriggerStay() : c->mayHearCollisionStay()))
        return true;
    }
  }
  return false;
}

// Fills `out` with what `self` hears of `other`, reusing its storage.
void FillCollision(Collision& out, Collider& self, Collider& other, Vec3 relativeVelocity,
                   const ContactPoint* points, uint32_t count, bool flip) {
  out.collider = &other;
  out.rigidbody = other.attachedRigidbody();
  out.gameObject = &other.gameObject();
  out.transform = &other.transform();
  out.relativeVelocity = relativeVelocity;
  out.contacts.clear();
  for (uint32_t i = 0; i < count; ++i) {
    ContactPoint p = points[i];
    if (flip)
      p.normal = -p.normal;
    p.thisCollider = &self;
    p.otherCollider = &other;
    out.contacts.push_back(p);
  }
}

}  // namespace

void ContactTracker::Gather(btDispatcher& dispatcher, const LayerMatrix& layers) {
  found_.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    if (points == 0)
      continue;
    const btCollisionObject& objA = *m->getBody0();
    const btCollisionObject& objB = *m->getBody1();
    const bool awake = objA.isActive() || objB.isActive();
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
      ContactPoint cp;
      cp.point = ToVec3((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
      cp.normal = normal;
      cp.separation = pt.getDistance();
      found_.push_back({{ca->id, cb->id}, ca, cb, awake, cp});
    }
  }
  // By pair, each pair's points in the order the manifolds gave them.
  std::stable_sort(found_.begin(), found_.end(),
                   [](const Found& x, const Found& y) { return x.key < y.key; });
  now_.pairs.clear();
  now_.points.clear();
  for (size_t i = 0; i < found_.size(); ++i) {
    const Found& f = found_[i];
    if (i == 0 || found_[i - 1].key != f.key) {
      Pair pair;
      pair.key = f.key;
      pair.a = f.a->collider;
      pair.b = f.b->collider;
      pair.trigger = f.a->trigger || f.b->trigger;
      pair.aIsController = f.a->isController;
      pair.bIsController = f.b->isController;
      pair.relativeVelocity = VelocityOf(*f.b) - VelocityOf(*f.a);
      pair.first = uint32_t(now_.points.size());
      now_.pairs.push_back(std::move(pair));
    }
    Pair& pair = now_.pairs.back();
    pair.awake = pair.awake || f.awake;
    ++pair.count;
    now_.points.push_back(f.point);
  }
}

void ContactTracker::Update(btDispatcher& dispatcher, const LayerMatrix& layers) {
  Gather(dispatcher, layers);
  // Both lists are ordered by key: merge them into one ordered list of events.
  events_.clear();
  const std::vector<Pair>& old = touching_.pairs;
  const std::vector<Pair>& now = now_.pairs;
  size_t o = 0, n = 0;
  while (o < old.size() || n < now.size()) {
    if (n == now.size() || (o < old.size() && old[o].key < now[n].key)) {
      events_.push_back({Phase::kExit, false, uint32_t(o++)});
    } else if (o == old.size() || now[n].key < old[o].key) {
      events_.push_back({Phase::kEnter, true, uint32_t(n++)});
    } else {
      if (now[n].awake)
        events_.push_back({Phase::kStay, true, uint32_t(n)});
      ++o;
      ++n;
    }
  }
  // Handlers may query or change the world: deliver only once the bookkeeping is done. What
  // touched before stays readable for the exits until the next step.
  std::swap(touching_, now_);
  for (const Event& e : events_) {
    const Generation& g = e.fromNow ? touching_ : now_;
    const Pair& pair = g.pairs[e.index];
    Deliver(e.phase, pair, g.points.data() + pair.first);
  }
}

void ContactTracker::Deliver(Phase phase, const Pair& pair, const ContactPoint* points) {
  Collider* a = pair.a.get();
  Collider* b = pair.b.get();
  if (a == nullptr || b == nullptr)
    return;  // one side was destroyed: there is nothing left to name it by
  const auto hearSide = [&](Collider& self, Collider& other, bool flip, bool selfIsController) {
    if (!CanHear(&self))
      return;
    if (phase != Phase::kExit && !CanHear(&other))
      return;
    if (phase == Phase::kStay && !AnyMayHearStay(self, pair.trigger))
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
    if (selfIsController)
      return;
    const Vec3 relative = flip ? -pair.relativeVelocity : pair.relativeVelocity;
    if (phase == Phase::kExit)
      FillCollision(scratch_, self, other, Vec3{}, nullptr, 0, flip);
    else
      FillCollision(scratch_, self, other, relative, points, pair.count, flip);
    ForEachReceiver(self, [&](Component& c) {
      if (phase == Phase::kEnter)
        c.OnCollisionEnter(scratch_);
      else if (phase == Phase::kStay)
        c.OnCollisionStay(scratch_);
      else
        c.OnCollisionExit(scratch_);
    });
  };
  hearSide(*a, *b, false, pair.aIsController);
  hearSide(*b, *a, true, pair.bIsController);
}

}  // namespace sg::physics3d
