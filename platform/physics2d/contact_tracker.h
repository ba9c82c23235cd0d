#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics2d/contact_delivery.h"
#include "platform/physics2d/touching_set.h"

namespace sg {

class Collider2D;

// Turns each step's touching pairs into enter, stay and exit events, once per collider pair and
// step, in pair order (lower instance id first, collisions before triggers on a tie).
//
// A collider that leaves the simulation (disabled, deactivated, destroyed, or its body removed or
// no longer simulated) ends its pairs at once: the exit events are delivered when the world
// finishes handling the removal, or, when the removal happens inside a contact callback, right
// after that callback returns. Pairs whose enter has not been delivered end silently.
class ContactTracker {
 public:
  // Delivers the events of one step.
  void Update(const TouchingSet& now);
  // Ends the pairs of a collider that leaves; exits wait for FlushExits.
  void Forget(Collider2D& collider);
  void FlushExits();
  // While silent (scene unload) pairs are dropped without exit events.
  void SetSilent(bool silent) { silent_ = silent; }

  bool IsTouching(const Collider2D& a, const Collider2D& b) const;
  bool IsTouchingLayers(const Collider2D& collider, uint32_t layerMask) const;
  size_t pairCount() const { return pairs_.size(); }

 private:
  struct Pair {
    uint64_t idA = 0, idB = 0;
    ContactSide a, b;
    bool trigger = false;
    bool entered = false;  // the game has been told
    bool gone = false;     // ended during this step's delivery
  };
  struct Event {
    ContactPhase phase;
    size_t index;  // into pairs_ (enter, stay) or exits_ (exit)
    uint32_t first, count;
  };
  struct PendingExit {
    ContactSide a, b;
    bool trigger;
  };

  static ContactSide SideOf(Collider2D* collider);
  void DrainExits();

  std::vector<Pair> pairs_;
  std::vector<Pair> previous_;
  std::vector<Pair> exits_;
  std::vector<Event> events_;
  std::vector<PendingExit> pendingExits_;
  bool updating_ = false;  // pairs_ is being walked: mark, never erase
  bool flushing_ = false;
  bool silent_ = false;
};

}  // namespace sg
