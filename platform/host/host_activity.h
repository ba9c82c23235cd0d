#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sg {

// One argument of a call to the host: a 32-bit integer or a text.
using HostArg = std::variant<int32_t, std::string>;

// A callback from the host: a named operation of the object `target` with one text argument
// (or none).
struct HostCallback {
  std::string method;
  std::optional<std::string> argument;
  std::string target = "Main Camera";
};

class HostBridge;

// The activity around the game: receives fire-and-forget calls by method name and answers, if at
// all, later through HostBridge::Post. A host never calls game code directly.
class HostActivity {
 public:
  virtual ~HostActivity() = default;
  virtual void Call(std::string_view method, const std::vector<HostArg>& args) = 0;
  // Called once per frame on the main thread with the real (or virtual) time since launch.
  virtual void Tick(double realtime) { (void)realtime; }
  void Attach(HostBridge* bridge) { bridge_ = bridge; }

 protected:
  HostBridge* bridge() const { return bridge_; }

 private:
  HostBridge* bridge_ = nullptr;
};

// A host that records every call and never answers (the driver's `--host silent`, and tests).
class RecordingHost final : public HostActivity {
 public:
  struct Call_ {
    std::string method;
    std::vector<HostArg> args;
  };
  void Call(std::string_view method, const std::vector<HostArg>& args) override {
    calls.push_back({std::string(method), args});
  }
  int CountOf(std::string_view method) const {
    int n = 0;
    for (const auto& c : calls)
      n += c.method == method ? 1 : 0;
    return n;
  }
  std::vector<Call_> calls;
};

}  // namespace sg
