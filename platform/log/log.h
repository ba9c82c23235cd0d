#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace sg {

// The system's informational log lines ("进入loading", "检测：1") and the engine's own notices
// (a corrupt store moved aside, a missing resource). Lines go to standard error and to every
// registered sink (the headless driver's transcript).
class Log {
 public:
  using Sink = std::function<void(std::string_view line)>;

  static void Info(std::string_view line);
  // Returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  static void SetStderr(bool enabled);
};

}  // namespace sg
