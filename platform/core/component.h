#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/object.h"
#include "platform/time/call_owner.h"
#include "platform/time/routine.h"

namespace sg {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;
class Collider;
struct Collision;
struct ControllerColliderHit;

// A unit of behaviour attached to a game object. The engine calls the lifecycle hooks in this
// order (see platform/core/README.md for the whole frame):
//   Awake      once, when the component first exists on an active object;
//   OnEnable   after Awake, and whenever it becomes enabled and active again;
//   Start      once, before its first FixedUpdate or Update;
//   FixedUpdate/Update/LateUpdate while enabled and active;
//   OnDisable  when it stops being enabled and active;
//   OnDestroy  once, when it is destroyed (only if it was awoken).
// Inside FixedUpdate and contact callbacks, Time::deltaTime() is the fixed step.
class Component : public Object, public CallTarget {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const;
  // Destroyed at the end of this frame: it gets no more callbacks, though handles still read it.
  bool isDestroyPending() const { return destroyPending_; }

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The base versions only note that they are the base: the per-frame passes then skip a
  // component that does not override them. (Overrides never call these.)
  virtual void FixedUpdate() { inheritedPhases_ |= kNoFixedUpdate; }
  virtual void Update() { inheritedPhases_ |= kNoUpdate; }
  virtual void LateUpdate() { inheritedPhases_ |= kNoLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Contact callbacks, delivered by the physics systems after each step.
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionStay2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerStay2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}
  virtual void OnCollisionEnter(const Collision&) {}
  // The base versions of the 3D stays note that they are the base, as the per-frame passes' do:
  // the physics then builds no stay for a component that does not override them (a resting
  // pair reports every step). (Overrides never call these.)
  virtual void OnCollisionStay(const Collision&) { inheritedContacts_ |= kNoCollisionStay; }
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) { inheritedContacts_ |= kNoTriggerStay; }
  virtual void OnTriggerExit(Collider&) {}
  // False once the base OnCollisionStay / OnTriggerStay has run for this component.
  bool mayHearCollisionStay() const { return (inheritedContacts_ & kNoCollisionStay) == 0; }
  bool mayHearTriggerStay() const { return (inheritedContacts_ & kNoTriggerStay) == 0; }
  virtual void OnControllerColliderHit(const ControllerColliderHit&) {}

  // Named operations: what scene buttons, delayed calls, the host and the test driver reach by
  // name. A component exposes them in its constructor.
  bool CallOperation(std::string_view name, std::string_view arg = {});
  bool HasOperation(std::string_view name) const;

  // Delayed calls by name. They run even while the component is disabled or its object inactive,
  // and end when the object is destroyed. Calls due in the same frame run in due-time order,
  // and in scheduling order when due at the same time. A delay of zero or less runs next frame.
  void Invoke(std::string_view operation, float delaySeconds);
  void InvokeRepeating(std::string_view operation, float delaySeconds, float repeatSeconds);
  void CancelInvoke();
  void CancelInvoke(std::string_view operation);
  bool IsInvoking(std::string_view operation) const;
  bool IsInvoking() const;

  // Timed routines. A routine runs at once up to its first wait. It ends when it returns, when
  // stopped, or when its object is destroyed or deactivated (disabling the component alone does
  // not stop it).
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

 protected:
  void Expose(std::string name, std::function<void()> operation);
  void ExposeWithArg(std::string name, std::function<void(std::string_view)> operation);

 private:
  friend class GameObject;
  friend class World;

  void RunScheduledCall(std::string_view operation) override { CallOperation(operation); }
  CallOwner callOwner() { return CallOwner(lifeToken(), this); }

  struct NamedOperation {
    std::string name;
    std::function<void(std::string_view)> run;
  };

  static constexpr uint8_t kNoFixedUpdate = 1, kNoUpdate = 2, kNoLateUpdate = 4;
  static constexpr uint8_t kNoCollisionStay = 1, kNoTriggerStay = 2;

  GameObject* gameObject_ = nullptr;
  std::vector<NamedOperation> operations_;
  uint8_t inheritedPhases_ = 0;
  uint8_t inheritedContacts_ = 0;
  uint8_t inPhaseLists_ = 0;  // bits of the phases whose lists hold it
  uint32_t orderIndex_ = 0;   // scene order when the phase lists were built
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable delivered and not yet matched by OnDisable
  bool destroyPending_ = false;
};

}  // namespace sg
