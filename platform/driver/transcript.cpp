/*
 * Prints what happens in a run as timed text lines. The constructor hooks into scene changes, host
 * calls and callbacks, and the log; each hook builds a text and passes it to Line, which escapes,
 * stamps and flushes it. Finish prints the final preferences and an end marker, and has to be
 * called, as the destructor only removes the hooks. The stream is left open for the caller.
 */
#include "platform/driver/transcript.h"

#include <cinttypes>
#include <cmath>
#include <string>
#include <variant>

#include "platform/driver/strict_number.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"

namespace sg {

namespace {

// One event is one line: a value with a line break or a NUL must not forge or cut lines.
std::string Escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      // The backslash is escaped too, so a value holding a backslash followed by an n cannot be
      // taken for one holding a line break.
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\0':
        out += "\\0";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace

Transcript::Transcript(Engine& engine, std::FILE* out) : engine_(engine), out_(out) {
  engine_.onSceneActivated = [this](const std::string& name, int index) {
    Line("scene " + name + " " + std::to_string(index));
  };
  engine_.host().onCall = [this](std::string_view method, const std::vector<HostArg>& args) {
    std::string line = "host " + std::string(method);
    for (const HostArg& a : args) {
      line += ' ';
      line += std::holds_alternative<int32_t>(a) ? std::to_string(std::get<int32_t>(a))
                                                 : std::get<std::string>(a);
    }
    Line(line);
  };
  engine_.host().onCallback = [this](const HostCallback& cb) {
    Line("callback " + cb.method + (cb.argument ? " " + *cb.argument : std::string()));
  };
  logSink_ = Log::AddSink([this](std::string_view text) { Line("log " + std::string(text)); });
  // Event texts go out without the `log ` prefix that ordinary log lines get.
  eventSink_ = Log::AddEventSink([this](std::string_view text) { Line(text); });
}

// Each hook captures this, so all five must be gone before the object is; the engine must still be
// alive here.
Transcript::~Transcript() {
  Log::RemoveSink(logSink_);
  Log::RemoveEventSink(eventSink_);
  engine_.onSceneActivated = nullptr;
  engine_.host().onCall = nullptr;
  engine_.host().onCallback = nullptr;
}

void Transcript::Line(std::string_view text) {
  const std::string line = Escaped(text);
  // Times are rounded to milliseconds: a frame at 1/60 s prints as 0.017.
  std::fprintf(out_, "%.3f %s\n", engine_.time().realtime, line.c_str());
  std::fflush(out_);
}

void Transcript::Finish() {
  for (const auto& [key, v] : engine_.prefs().entries()) {
    switch (v.type) {
      case PrefType::kInt:
        Line("pref " + key + " int " + std::to_string(v.intValue));
        break;
      case PrefType::kFloat:
        Line("pref " + key + " float " + FloatText(v.floatValue));
        break;
      case PrefType::kString:
        Line("pref " + key + " string " + v.stringValue);
        break;
    }
  }
  Line("end");
}

}  // namespace sg
