/*
 * Passes control between routines and hands their waits to the current scheduler. Awaiting a child
 * starts it at once in its parent's place, and its end resumes the parent; a routine without a
 * parent marks its task finished instead.
 */
#include "platform/time/routine.h"

#include "platform/time/scheduler.h"

namespace sg {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  // Returning the parent's handle resumes it directly, without nesting another resume call on the
  // stack. The finished frame stays suspended until its owner destroys it.
  promise_type& p = h.promise();
  if (p.continuation)
    return p.continuation;
  if (p.task != nullptr)
    p.task->finished = true;
  return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    // The coroutine frame held so far must be destroyed before its handle is overwritten, or it
    // would leak.
    if (handle_)
      handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_)
    handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  promise_type& child = handle_.promise();
  // Parent and child share one task, so a RoutineHandle follows the whole chain.
  child.task = parent.promise().task;
  child.continuation = parent;
  if (child.task != nullptr)
    child.task->current = handle_;
  return handle_;
}

bool RoutineHandle::running() const {
  auto t = task_.lock();
  return t && !t->finished && !t->cancelled;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  Scheduler::Current().Park(h, WaitClock::kGame, seconds);
}
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  Scheduler::Current().Park(h, WaitClock::kReal, seconds);
}
void NextFrame::await_suspend(Routine::Handle h) const {
  Scheduler::Current().Park(h, WaitClock::kFrame, 0);
}
void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
  Scheduler::Current().Park(h, WaitClock::kEndOfFrame, 0);
}
void WaitForFixedUpdate::await_suspend(Routine::Handle h) const {
  Scheduler::Current().Park(h, WaitClock::kFixedStep, 0);
}
void WaitUntil::await_suspend(Routine::Handle h) const {
  Scheduler::Current().ParkUntil(h, condition);
}

}  // namespace sg
