/*
 * Keeps delayed calls and suspended routines in the one list entries_ and runs them when their
 * clock comes round. StartRoutine runs a routine up to its first wait, which queues an entry
 * through Park or ParkUntil; a later phase takes that entry out and RunPass resumes it. Stopping a
 * routine only marks its task, and ReapTasks destroys the frame once it is not running. SetClocks
 * has to come before each phase, since due times are computed from and compared with its values.
 */
#include "platform/time/scheduler.h"

#include <algorithm>

#include "platform/log/check.h"

namespace sg {

namespace {
Scheduler* g_current = nullptr;
// Summed frame times can land just short of a due time: a clock at 1.199995 still fires an entry
// due at 1.2.
constexpr double kDueTolerance = 1e-5;
}  // namespace

Scheduler& Scheduler::Current() {
  SG_CHECK(g_current != nullptr, "no engine is running");
  return *g_current;
}

void Scheduler::SetCurrent(Scheduler* scheduler) {
  g_current = scheduler;
}

Scheduler::~Scheduler() {
  Clear();
}

void Scheduler::Clear() {
  entries_.clear();
  for (auto& task : tasks_) {
    // Only a suspended coroutine may be destroyed, so a routine that is executing this very call
    // keeps its frame.
    if (!task->running && task->top)
      task->top.destroy();
    task->top = {};
    // A pass in progress may still hold this task in its own list; the mark makes Resume skip it.
    task->cancelled = true;
  }
  tasks_.clear();
  routineOwners_.clear();
}

void Scheduler::ScheduleInvoke(const CallOwner& owner, std::string_view operation, double delay,
                               double repeat) {
  // With no delay the call waits for a frame number instead of a time: at frame 10 it is due at
  // 11, while a delay of 0.5 at game time 3 is due at 3.5.
  const bool nextFrame = delay <= 0;
  entries_.push_back(Entry{nextSeq_++, nextFrame ? WaitClock::kFrame : WaitClock::kGame,
                           nextFrame ? double(frame_ + 1) : gameTime_ + delay, owner, owner.get(),
                           std::string(operation), repeat, nullptr, nullptr});
}

void Scheduler::CancelInvokes(const CallTarget& owner) {
  // Entries with a task are routine waits and stay; StopRoutines ends those.
  std::erase_if(entries_, [&](const Entry& e) { return !e.task && e.ownerKey == &owner; });
}

void Scheduler::CancelInvokes(const CallTarget& owner, std::string_view operation) {
  std::erase_if(entries_, [&](const Entry& e) {
    return !e.task && e.ownerKey == &owner && e.operation == operation;
  });
}

bool Scheduler::IsInvoking(const CallTarget& owner) const {
  // The address alone is not enough: a dead owner's address may be reused by a new object, so the
  // owner must also be alive.
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return !e.task && e.ownerKey == &owner && e.owner; });
}

bool Scheduler::IsInvoking(const CallTarget& owner, std::string_view operation) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return !e.task && e.ownerKey == &owner && e.owner && e.operation == operation;
  });
}

RoutineHandle Scheduler::StartRoutine(const CallOwner& owner, Routine routine) {
  if (!routine.valid())
    return {};
  auto task = std::make_shared<RoutineTask>();
  task->owner = owner;
  task->ownerKey = owner.get();
  task->top = routine.Release();
  task->current = task->top;
  // Both this link and the place in tasks_ must exist before Resume, because the first wait
  // already looks the task up through them.
  task->top.promise().task = task.get();
  tasks_.push_back(task);
  ++routineOwners_[task->ownerKey];
  Resume(task);
  // A routine that finished without waiting is released here.
  ReapTasks();
  return RoutineHandle(task);
}

void Scheduler::StopRoutine(const RoutineHandle& handle) {
  // A routine that stops itself is still running, so it is only marked now and reaped by a later
  // call.
  if (auto task = handle.task().lock())
    task->cancelled = true;
  ReapTasks();
}

void Scheduler::StopRoutines(const CallTarget& owner) {
  // Called for every component that is destroyed or switched off: most own no routine, and
  // reaping for them would make tearing down a scene of many components quadratic.
  if (!routineOwners_.contains(&owner))
    return;
  bool stopped = false;
  for (auto& task : tasks_) {
    if (task->ownerKey == &owner && !task->cancelled) {
      task->cancelled = true;
      stopped = true;
    }
  }
  if (stopped)
    ReapTasks();
}

// Turns the promise's raw pointer into shared ownership, so that a queued entry keeps its task
// alive. Returns null if Clear dropped the task while it was running.
std::shared_ptr<RoutineTask> Scheduler::FindTask(const RoutineTask* raw) const {
  for (const auto& task : tasks_) {
    if (task.get() == raw)
      return task;
  }
  return nullptr;
}

void Scheduler::Park(Routine::Handle h, WaitClock clock, double seconds) {
  RoutineTask* raw = h.promise().task;
  SG_CHECK(raw != nullptr, "a routine waited without being started by StartCoroutine");
  // The handle that waits may differ from top: resuming continues at current, while destruction
  // goes through top.
  raw->current = h;
  auto task = FindTask(raw);
  if (!task)
    return;
  double due = 0;
  switch (clock) {
    case WaitClock::kGame:
    case WaitClock::kReal:
      if (seconds <= 0) {
        clock = WaitClock::kFrame;
        due = double(frame_ + 1);
      } else {
        due = (clock == WaitClock::kGame ? gameTime_ : realTime_) + seconds;
      }
      break;
    case WaitClock::kFrame:
      due = double(frame_ + 1);
      break;
    // End-of-frame and fixed-step waits need no due time, as RunClock picks them by clock alone.
    default:
      break;
  }
  entries_.push_back(
      Entry{nextSeq_++, clock, due, task->owner, task->ownerKey, {}, 0, task, nullptr});
}

void Scheduler::ParkUntil(Routine::Handle h, std::function<bool()> condition) {
  RoutineTask* raw = h.promise().task;
  SG_CHECK(raw != nullptr, "a routine waited without being started by StartCoroutine");
  raw->current = h;
  auto task = FindTask(raw);
  if (!task)
    return;
  // The condition is first asked on the next frame, even if it already holds.
  entries_.push_back(Entry{nextSeq_++,
                           WaitClock::kCondition,
                           double(frame_ + 1),
                           task->owner,
                           task->ownerKey,
                           {},
                           0,
                           task,
                           std::move(condition)});
}

bool Scheduler::IsDue(const Entry& e) const {
  switch (e.clock) {
    case WaitClock::kGame:
      return e.due <= gameTime_ + kDueTolerance;
    case WaitClock::kReal:
      return e.due <= realTime_ + kDueTolerance;
    case WaitClock::kFrame:
    case WaitClock::kCondition:
      return e.due <= double(frame_);
    // RunDue leaves the other clocks to RunClock.
    default:
      return false;
  }
}

void Scheduler::RunDue() {
  // Most frames nothing is due and nothing died: then the entries stay where they are, so that
  // hundreds of parked routines cost a scan rather than a move each frame.
  const bool anyToTake = std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return !e.owner || (e.task && e.task->cancelled) || IsDue(e);
  });
  if (!anyToTake) {
    ReapTasks();
    return;
  }
  std::vector<Entry> due;
  std::vector<Entry> keep;
  keep.reserve(entries_.size());
  for (auto& e : entries_) {
    const bool dead = !e.owner || (e.task && e.task->cancelled);
    if (dead)
      continue;
    // Conditions are asked before any entry of this pass runs. One that is false keeps its entry
    // unchanged, to be asked again in the next RunDue.
    if (IsDue(e) && (e.clock != WaitClock::kCondition || e.condition())) {
      due.push_back(std::move(e));
    } else {
      keep.push_back(std::move(e));
    }
  }
  // Must precede RunPass, so that whatever the calls schedule or cancel acts on the new list and
  // not on the one being run.
  entries_ = std::move(keep);
  // Frame waits and conditions share the middle rank and are ordered by seq alone.
  auto rank = [](WaitClock c) {
    return c == WaitClock::kGame ? 0 : (c == WaitClock::kReal ? 2 : 1);
  };
  std::stable_sort(due.begin(), due.end(), [&](const Entry& a, const Entry& b) {
    if (rank(a.clock) != rank(b.clock))
      return rank(a.clock) < rank(b.clock);
    const bool timed = a.clock == WaitClock::kGame || a.clock == WaitClock::kReal;
    if (timed && a.due != b.due)
      return a.due < b.due;
    return a.seq < b.seq;
  });
  RunPass(due);
}

void Scheduler::RunPass(std::vector<Entry>& due) {
  for (auto& e : due) {
    if (e.task) {
      Resume(e.task);
      continue;
    }
    // An earlier call in this pass may have destroyed the owner, so it is looked up again.
    CallTarget* owner = e.owner.get();
    if (owner == nullptr)
      continue;
    if (e.repeat > 0) {
      // Repeats count from the due time, so lateness does not add up: due at 1.0 and run at 1.016
      // with a repeat of 0.5, the next is due at 1.5. A frame entry's due is a frame number, hence
      // the game time there.
      const double base = e.clock == WaitClock::kGame ? e.due : gameTime_;
      // Queued before the call, so that the operation can cancel its own repetition.
      entries_.push_back(Entry{nextSeq_++, WaitClock::kGame, base + e.repeat, e.owner, e.ownerKey,
                               e.operation, e.repeat, nullptr, nullptr});
    }
    owner->RunScheduledCall(e.operation);
  }
  ReapTasks();
}

void Scheduler::RunEndOfFrame() {
  RunClock(WaitClock::kEndOfFrame);
}

void Scheduler::RunAfterFixedStep() {
  RunClock(WaitClock::kFixedStep);
}

void Scheduler::RunClock(WaitClock clock) {
  if (std::none_of(entries_.begin(), entries_.end(),
                   [clock](const Entry& e) { return e.clock == clock; })) {
    return;  // nothing ran, so nothing finished here: the frame's RunDue reaps
  }
  // Only what waits now runs: entries parked while these run wait for the next time.
  std::vector<Entry> due, keep;
  // Moving keeps the list order, so entries run as they were scheduled. Dead ones come along too,
  // and RunPass and Resume skip them.
  for (Entry& e : entries_)
    (e.clock == clock ? due : keep).push_back(std::move(e));
  entries_ = std::move(keep);
  RunPass(due);
}

void Scheduler::Resume(const std::shared_ptr<RoutineTask>& task) {
  if (task->cancelled || task->finished || !task->owner)
    return;
  // Tells ReapTasks and Clear, when called from inside the routine, to leave its frame alone. The
  // caller's shared pointer keeps the task itself valid for the reset afterwards.
  task->running = true;
  task->current.resume();
  task->running = false;
}

void Scheduler::ReapTasks() {
  std::erase_if(tasks_, [this](std::shared_ptr<RoutineTask>& task) {
    if (task->running)
      return false;
    if (!task->owner)
      task->cancelled = true;
    if (!task->finished && !task->cancelled)
      return false;
    if (task->top)
      task->top.destroy();
    task->top = {};
    task->current = {};
    // Set for finished tasks too, so that the sweep of entries_ below finds whatever still refers
    // to them.
    task->cancelled = true;
    // The key is only compared, never dereferenced, so a dead owner does no harm. Removing it at
    // zero lets StopRoutines take a missing key to mean no routines.
    if (auto count = routineOwners_.find(task->ownerKey); --count->second == 0)
      routineOwners_.erase(count);
    return true;
  });
  std::erase_if(entries_, [](const Entry& e) { return e.task && e.task->cancelled; });
}

}  // namespace sg
