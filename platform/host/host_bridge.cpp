/*
 * Joins the game to its host activity: calls pass straight through, while callbacks wait in a
 * locked queue until DeliverPending. Each observer sees a message before it is handed on.
 */
#include "platform/host/host_bridge.h"

#include "platform/core/game_object.h"
#include "platform/log/check.h"

namespace sg {

namespace {
HostBridge* g_current = nullptr;
}

HostBridge& HostBridge::Current() {
  SG_CHECK(g_current != nullptr, "no engine is running");
  return *g_current;
}
void HostBridge::SetCurrent(HostBridge* bridge) {
  g_current = bridge;
}

HostBridge::HostBridge(std::unique_ptr<HostActivity> activity) : activity_(std::move(activity)) {
  // A null activity becomes a RecordingHost, so Call and Tick can use activity_ without a test.
  if (!activity_)
    activity_ = std::make_unique<RecordingHost>();
  activity_->Attach(this);
}

HostBridge::~HostBridge() = default;

void HostBridge::Call(std::string_view method, std::vector<HostArg> args) {
  if (onCall)
    onCall(method, args);
  activity_->Call(method, args);
}

void HostBridge::Post(HostCallback callback) {
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(callback));
}

void HostBridge::DeliverPending() {
  // Asked every frame and nearly always empty: an empty queue costs a lock, not a new deque
  // (whose construction allocates).
  std::unique_lock lock(mutex_);
  if (queue_.empty())
    return;
  std::deque<HostCallback> due;
  due.swap(queue_);
  // Receivers may cause another Post, which would deadlock on a mutex still held here. Such a
  // callback joins the emptied queue and waits for the next delivery.
  lock.unlock();
  for (const HostCallback& cb : due) {
    if (onCallback)
      onCallback(cb);
    if (GameObject* target = GameObject::Find(cb.target)) {
      target->SendMessage(cb.method, cb.argument.value_or(std::string()));
    }
  }
}

}  // namespace sg
