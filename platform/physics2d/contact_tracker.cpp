/*
 * Compares the pairs touching now with those of the previous update and reports the differences as
 * enter, stay and exit. Update first merges the two lists into events_ without calling anyone,
 * then delivers, since handlers may remove colliders. Forget marks a leaving collider's pairs as
 * gone and queues their exits; Update drains that queue after each event, and FlushExits does so
 * outside an update.
 */
#include "platform/physics2d/contact_tracker.h"

#include <algorithm>
#include <utility>

#include "platform/core/game_object.h"
#include "platform/physics2d/collider2d.h"

namespace sg {

ContactSide ContactTracker::SideOf(Collider2D* collider) {
  return {collider, collider->attachedRigidbody()};
}

void ContactTracker::Update(const TouchingSet& now) {
  // Swap rather than move, so that both buffers keep their capacity from step to step.
  std::swap(previous_, pairs_);
  const std::vector<Pair>& previous = previous_;
  pairs_.clear();
  exits_.clear();
  events_.clear();
  const auto& entries = now.entries();
  size_t i = 0, j = 0;
  // Both lists must be in PairLess order. Old pairs 1-2 and 1-5 against new pairs 1-2 and 2-3 give
  // stay 1-2, exit 1-5, enter 2-3.
  while (i < previous.size() || j < entries.size()) {
    const bool takeOld =
        j == entries.size() ||
        (i < previous.size() && PairLess(previous[i].idA, previous[i].idB, previous[i].trigger,
                                         entries[j].idA, entries[j].idB, entries[j].trigger));
    const bool takeNew =
        i == previous.size() ||
        (j < entries.size() && PairLess(entries[j].idA, entries[j].idB, entries[j].trigger,
                                        previous[i].idA, previous[i].idB, previous[i].trigger));
    if (takeOld) {
      exits_.push_back(previous[i++]);
      // Events hold indexes, not pointers, because exits_ and pairs_ may still reallocate while
      // the merge fills them.
      events_.push_back({ContactPhase::kExit, exits_.size() - 1, 0, 0});
      continue;
    }
    const TouchingSet::Entry& e = entries[j++];
    Pair p;
    p.idA = e.idA;
    p.idB = e.idB;
    p.a = SideOf(e.a);
    p.b = SideOf(e.b);
    p.trigger = e.trigger;
    ContactPhase phase = ContactPhase::kEnter;
    if (!takeNew) {  // the same pair as before
      p.entered = previous[i++].entered;
      phase = ContactPhase::kStay;
    }
    pairs_.push_back(p);
    events_.push_back({phase, pairs_.size() - 1, e.first, e.count});
  }

  const auto& samples = now.samples();
  updating_ = true;
  for (const Event& ev : events_) {
    if (ev.phase == ContactPhase::kExit) {
      const Pair& p = exits_[ev.index];
      if (p.entered && !silent_)
        DeliverContact(ContactPhase::kExit, p.a, p.b, p.trigger, nullptr, 0);
    } else {
      Pair& p = pairs_[ev.index];
      // A handler called earlier in this loop removed one of the colliders.
      if (p.gone)
        continue;
      const bool wasEntered = p.entered;
      // Set before the call, so that a handler removing the collider makes Forget queue the
      // matching exit. It is set while silent_ too, so such a pair later gets a stay and not a
      // late enter.
      p.entered = true;
      if (!silent_) {
        DeliverContact(wasEntered ? ContactPhase::kStay : ContactPhase::kEnter, p.a, p.b, p.trigger,
                       samples.data() + ev.first, int(ev.count));
      }
    }
    DrainExits();
  }
  updating_ = false;
  std::erase_if(pairs_, [](const Pair& p) { return p.gone; });
  exits_.clear();
}

void ContactTracker::Forget(Collider2D& collider) {
  for (Pair& p : pairs_) {
    if (p.gone || (p.a.collider != &collider && p.b.collider != &collider))
      continue;
    // A pair forgotten before its enter was delivered gets no exit either.
    if (p.entered && !silent_)
      pendingExits_.push_back({p.a, p.b, p.trigger});
    p.gone = true;
  }
  // During an update the pairs are only marked, since erasing would shift the indexes in events_;
  // Update erases them at its end.
  if (!updating_)
    std::erase_if(pairs_, [](const Pair& p) { return p.gone; });
}

void ContactTracker::FlushExits() {
  if (!updating_)
    DrainExits();
}

void ContactTracker::DrainExits() {
  // A handler that flushes during a drain returns here; the outer loop picks up what it queued.
  if (flushing_)
    return;
  flushing_ = true;
  while (!pendingExits_.empty()) {
    // The batch is moved out first because handlers may add to pendingExits_ while it is being
    // walked.
    std::vector<PendingExit> batch = std::move(pendingExits_);
    pendingExits_.clear();
    for (const PendingExit& e : batch)
      DeliverContact(ContactPhase::kExit, e.a, e.b, e.trigger, nullptr, 0);
  }
  flushing_ = false;
}

bool ContactTracker::IsTouching(const Collider2D& a, const Collider2D& b) const {
  // The lookup relies on idA being the smaller id: colliders 9 and 4 are sought as 4, 9 in either
  // argument order. Trigger pairs count as touching too.
  const uint64_t lo = std::min(a.instanceId(), b.instanceId());
  const uint64_t hi = std::max(a.instanceId(), b.instanceId());
  for (const Pair& p : pairs_) {
    if (p.idA == lo && p.idB == hi && !p.gone)
      return true;
  }
  return false;
}

bool ContactTracker::IsTouchingLayers(const Collider2D& collider, uint32_t layerMask) const {
  for (const Pair& p : pairs_) {
    if (p.gone)
      continue;
    const Collider2D* other = nullptr;
    if (p.a.collider == &collider)
      other = p.b.collider;
    else if (p.b.collider == &collider)
      other = p.a.collider;
    // The layer is read now, so a change since the last update already counts.
    if (other && (layerMask & LayerMask::Bit(other->gameObject().layer())) != 0)
      return true;
  }
  return false;
}

}  // namespace sg
