#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/host_activity.h"

namespace sg {

// The engine side of the host seam. Game code calls the host through Call; callbacks posted by the
// host (from any thread) are queued and delivered on the main thread between frames, to the named
// operation of the target object's components. A callback whose target is missing does nothing.
class HostBridge {
 public:
  explicit HostBridge(std::unique_ptr<HostActivity> activity);
  ~HostBridge();

  static HostBridge& Current();
  static void SetCurrent(HostBridge* bridge);

  void Call(std::string_view method, std::vector<HostArg> args = {});
  void Post(HostCallback callback);
  void DeliverPending();
  void Tick(double realtime) { activity_->Tick(realtime); }
  HostActivity& activity() { return *activity_; }

  // Observers for the driver's transcript.
  std::function<void(std::string_view method, const std::vector<HostArg>& args)> onCall;
  std::function<void(const HostCallback& callback)> onCallback;

 private:
  std::unique_ptr<HostActivity> activity_;
  std::mutex mutex_;
  std::deque<HostCallback> queue_;
};

}  // namespace sg
