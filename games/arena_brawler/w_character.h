#pragma once

#include <cstdint>
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"
#include "platform/time/routine.h"

namespace sg {

class Animator;
class BoxCollider;
class NavMeshAgent;
class Rigidbody;

// What the player's character and the bots share: lifting another character over the head,
// carrying and throwing it, being lifted, landing, growing, the walk styles and the animation
// state ("CurrentStat"). Who may lift whom, and when a carrier throws, is the subclasses' part.
class WCharacter : public Component {
 public:
  // Animation states.
  enum Stat {
    kIdle = 1,
    kWalk1 = 2,  // 2, 3, 4: the three walk styles
    kLifting = 5,
    kCarrying = 6,
    kThrowing = 7,
    kBeingLifted = 8,
    kBeingCarried = 9,
  };
  static constexpr float kIdleSpeed = 0.2f;
  static constexpr Vec3 kHeldAt{0.015f, 2.2f, 0};  // over the carrier's head, in its frame
  static constexpr float kForwardForce = 250, kUpForce = 350;
  static constexpr float kColliderBackSeconds = 0.2f;
  static constexpr float kFreeHandsSeconds = 1;  // after the collider is back: lifting again
  static constexpr float kGrowth = 1.1f;

  Ref<Rigidbody> rb;
  Ref<BoxCollider> box;
  Ref<NavMeshAgent> agent;  // bots, and the player's character on autopilot
  Ref<Animator> MyAnim;
  Ref<GameObject> CollectedCharacter;   // the one being carried
  Ref<GameObject> WhoShootedMe;         // the last one that lifted this character
  bool Walk = true;                     // may move: false while held or flying after a throw
  bool HaveSomethingInTheHand = false;  // from the lift until kFreeHandsSeconds after the throw
  bool IsInHand = false;                // lifted and not landed again
  int randomWalking = 1;
  int kills = 0;  // characters this one threw that fell out

  static WCharacter* Of(const GameObject& object);

  // Held over someone's head right now.
  bool held() const { return held_; }
  // Holding someone over its head right now.
  bool holding() const { return heldOne() != nullptr; }
  // Fell below the arena.
  bool out() const { return out_; }
  int stat() const { return stat_; }

  // Both free, both in the match, and this one's hands empty.
  bool CanLift(const WCharacter& other) const;
  // Two free characters that bump into each other would both lift; their contact reports come
  // in a fixed order (the earlier-made character first), which would hand every such lift to
  // the same one. A coin decides who has the first go; the other one, told in the same step,
  // goes second. True when this one may try now.
  bool TakesTurn(const WCharacter& other);
  // Takes `other` over the head (it stops, its body goes kinematic and its collider off) and
  // starts the carry; a carrier that `throwsByItself` throws 3 to 6 s later.
  void Lift(WCharacter& other, bool throwsByItself);
  // Throws the held character forward and up. Does nothing unless someone is still held: a
  // second release must not fling a character already flying or walking.
  void Throw();
  void PickedUpAnimationTrigger();
  // Grows a tenth; the player's character also moves the camera back.
  virtual void Scale();
  void SetStat(int stat);

 protected:
  void Start() override;
  // The walking animation for this horizontal speed, unless carrying or being carried.
  void WalkAnimation(float speed);
  // Below the arena for the first time: drops what it carries (which then falls on its own
  // account) and marks itself out. True once, at that moment.
  bool FellNow();
  // Touching the floor again after being thrown.
  void Landed();
  // Bots switch their agent off and wait to land.
  virtual void OnLifted() {}

 private:
  WCharacter* heldOne() const;
  void Release(WCharacter& other);
  Routine WalkStyles();
  Routine Carry(bool throwsByItself);
  Routine FreeHandsLater();
  Routine ColliderBack();
  Routine BeingLifted();

  bool held_ = false;
  bool out_ = false;
  const WCharacter* turnWith_ = nullptr;  // the meeting this one decided, in frame turnFrame_
  uint64_t turnFrame_ = 0;
  int stat_ = 0;
  RoutineHandle carry_;
  RoutineHandle lifted_;
};

}  // namespace sg
