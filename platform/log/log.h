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

  // Outcome lines that tests and scripts read ("result ..." at the end of a match). They are
  // not log lines: they go only to the event sinks, which the headless driver's transcript
  // writes as events of their own.
  static void Event(std::string_view line);
  static int AddEventSink(Sink sink);
  static void RemoveEventSink(int id);
};

}  // namespace sg
