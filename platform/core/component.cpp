/*
 * Forwards a component's identity queries to its game object, and its delayed calls and routines
 * to the current Scheduler. Operations are kept as named callables that take a text argument;
 * CallOperation finds them by name, and scheduled calls return through it via RunScheduledCall.
 * gameObject_ is set only on attachment, so members that go through it cannot be used in a
 * constructor.
 */
#include "platform/core/component.h"

#include "platform/core/game_object.h"
#include "platform/core/name_check.h"
#include "platform/time/scheduler.h"

namespace sg {

Component::~Component() = default;

Transform& Component::transform() const {
  return gameObject_->transform();
}
const std::string& Component::name() const {
  return gameObject_->name();
}
const std::string& Component::tag() const {
  return gameObject_->tag();
}
bool Component::CompareTag(std::string_view tag) const {
  return gameObject_->CompareTag(tag);
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled)
    return;
  // The flag is stored before the world is told, so anything reacting to the change reads the new
  // value.
  enabled_ = enabled;
  gameObject_->world().OnEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !isDestroyed() && gameObject_->activeInHierarchy();
}

void Component::Expose(std::string name, std::function<void()> operation) {
  // The wrapper drops the argument, which lets both kinds of operation share one list.
  operations_.push_back({std::move(name), [op = std::move(operation)](std::string_view) { op(); }});
}

void Component::ExposeWithArg(std::string name, std::function<void(std::string_view)> operation) {
  operations_.push_back({std::move(name), std::move(operation)});
}

bool Component::CallOperation(std::string_view name, std::string_view arg) {
  // The first match wins: a second operation exposed under the same name is never run from here.
  for (const auto& op : operations_) {
    if (op.name == name) {
      op.run(arg);
      return true;
    }
  }
  return false;
}

bool Component::HasOperation(std::string_view name) const {
  for (const auto& op : operations_) {
    if (op.name == name)
      return true;
  }
  return false;
}

void Component::Invoke(std::string_view operation, float delaySeconds) {
  // A name that does not resolve schedules nothing.
  if (!NameCheck::Resolve(*this, "Invoke", operation))
    return;
  Scheduler::Current().ScheduleInvoke(callOwner(), operation, delaySeconds, 0);
}

void Component::InvokeRepeating(std::string_view operation, float delaySeconds,
                                float repeatSeconds) {
  if (!NameCheck::Resolve(*this, "InvokeRepeating", operation))
    return;
  // Invoke passes a repeat of 0 for a single call, so a zero or negative interval becomes a tiny
  // positive one to remain a repeating call.
  Scheduler::Current().ScheduleInvoke(callOwner(), operation, delaySeconds,
                                      repeatSeconds > 0 ? repeatSeconds : 1e-6);
}

void Component::CancelInvoke() {
  Scheduler::Current().CancelInvokes(*this);
}
void Component::CancelInvoke(std::string_view operation) {
  Scheduler::Current().CancelInvokes(*this, operation);
}
bool Component::IsInvoking(std::string_view operation) const {
  return Scheduler::Current().IsInvoking(*this, operation);
}
bool Component::IsInvoking() const {
  return Scheduler::Current().IsInvoking(*this);
}

// Takes ownership of the routine; when the object is inactive or the component destroyed, the
// routine is dropped and the caller gets a default handle.
RoutineHandle Component::StartCoroutine(Routine routine) {
  // Like a routine ended by deactivation, one started on an inactive object never runs.
  if (isDestroyed() || !gameObject_->activeInHierarchy())
    return {};
  return Scheduler::Current().StartRoutine(callOwner(), std::move(routine));
}

// The handle alone selects the routine; this component is not passed along.
void Component::StopCoroutine(RoutineHandle handle) {
  Scheduler::Current().StopRoutine(handle);
}
void Component::StopAllCoroutines() {
  Scheduler::Current().StopRoutines(*this);
}

}  // namespace sg
