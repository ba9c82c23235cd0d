#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/time/call_owner.h"
#include "platform/time/routine.h"

namespace sg {

enum class WaitClock { kGame, kReal, kFrame, kEndOfFrame, kFixedStep, kCondition };

// Engine-side record of one started routine.
struct RoutineTask {
  CallOwner owner;
  const CallTarget* ownerKey = nullptr;  // identity for StopAll, valid only while `owner` is alive
  Routine::Handle top;
  Routine::Handle current;
  bool finished = false;
  bool cancelled = false;
  bool running = false;
};

// Delayed calls by name and routine waits, in one queue per kind of clock.
//
// Rules:
// - Due entries run in the routine phase of the frame (after Update), game-clock entries first,
//   then frame waits, then real-clock entries; within a clock by due time, then by scheduling
//   order. Due times are compared with a tolerance of 10 microseconds, so a delay of 1.2 s fires
//   on the frame whose clock reads 1.2 s.
// - An entry scheduled while the queue runs never runs in the same pass: a wait of zero or less
//   yields one frame and never spins.
// - Entries of a destroyed owner are dropped; stopping a routine destroys its frame at the next
//   safe point (never while it runs).
class Scheduler {
 public:
  Scheduler() = default;
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  static Scheduler& Current();
  static void SetCurrent(Scheduler* scheduler);

  // Clocks, set by the engine before each phase.
  void SetClocks(double gameTime, double realTime, uint64_t frame) {
    gameTime_ = gameTime;
    realTime_ = realTime;
    frame_ = frame;
  }

  void ScheduleInvoke(const CallOwner& owner, std::string_view operation, double delay,
                      double repeat);
  void CancelInvokes(const CallTarget& owner);
  void CancelInvokes(const CallTarget& owner, std::string_view operation);
  bool IsInvoking(const CallTarget& owner) const;
  bool IsInvoking(const CallTarget& owner, std::string_view operation) const;

  RoutineHandle StartRoutine(const CallOwner& owner, Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopRoutines(const CallTarget& owner);
  // Called by the awaitables: park the suspended routine until its wait is over.
  void Park(Routine::Handle h, WaitClock clock, double seconds);
  void ParkUntil(Routine::Handle h, std::function<bool()> condition);

  // Phases.
  void RunDue();
  void RunEndOfFrame();
  void RunAfterFixedStep();
  // Drops everything (scene teardown in tests, engine shutdown).
  void Clear();
  size_t pendingCount() const { return entries_.size(); }

 private:
  struct Entry {
    uint64_t seq;
    WaitClock clock;
    double due;
    // A delayed call when `task` is empty, otherwise a routine resume.
    CallOwner owner;
    const CallTarget* ownerKey;
    std::string operation;
    double repeat;
    std::shared_ptr<RoutineTask> task;
    std::function<bool()> condition;
  };

  bool IsDue(const Entry& e) const;
  void RunPass(std::vector<Entry>& due);
  void RunClock(WaitClock clock);
  void Resume(const std::shared_ptr<RoutineTask>& task);
  void ReapTasks();
  std::shared_ptr<RoutineTask> FindTask(const RoutineTask* raw) const;

  std::vector<Entry> entries_;
  std::vector<std::shared_ptr<RoutineTask>> tasks_;
  // How many of `tasks_` each owner has, so that stopping the routines of an owner without any
  // (nearly every component destroyed or switched off) costs one look-up.
  std::unordered_map<const CallTarget*, int> routineOwners_;
  uint64_t nextSeq_ = 1;
  double gameTime_ = 0;
  double realTime_ = 0;
  uint64_t frame_ = 0;
};

}  // namespace sg
