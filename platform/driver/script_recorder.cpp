/*
 * Records a live run as script lines. Input events reach Input through the engine's onEvent hook
 * and wait in pending_ as text without a time, until BeginFrame writes them with the time of the
 * frame about to run. Host callbacks are written at once with the engine's current time. The
 * constructor writes the starting preferences and installs the hook, and Finish adds the closing
 * comment.
 */
#include "platform/driver/script_recorder.h"

#include <cerrno>
#include <cmath>
#include <cstring>

#include "platform/driver/script_line.h"
#include "platform/driver/strict_number.h"
#include "platform/engine/engine.h"
#include "platform/host/host_activity.h"
#include "platform/render/key_names.h"

namespace sg {

namespace {

std::string Point(Vec2 p) {
  return FloatText(p.x) + " " + FloatText(p.y);
}

}  // namespace

// When the file cannot be opened, the hook is not installed and nothing is written; ok() then
// returns false.
ScriptRecorder::ScriptRecorder(Engine& engine, const std::string& path, uint64_t seed)
    : engine_(engine) {
  out_ = std::fopen(path.c_str(), "w");
  if (out_ == nullptr) {
    error_ = std::strerror(errno);
    return;
  }
  std::fprintf(out_,
               "# sevengames recording, seed %llu\n"
               "# replay: sevengames --headless --host silent --seed %llu --data-dir NEW-FOLDER "
               "--script %s\n",
               static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed),
               path.c_str());
  // The store the run started from, so that the replay starts from it too.
  for (const auto& [key, v] : engine.prefs().entries()) {
    switch (v.type) {
      case PrefType::kInt:
        Line(0, "pref set " + ScriptLine::Quote(key) + " int " + std::to_string(v.intValue));
        break;
      case PrefType::kFloat:
        // Parsing refuses infinities and NaN, and one bad line would reject the whole script, so
        // such a value is left as a comment.
        if (std::isfinite(v.floatValue))
          Line(0, "pref set " + ScriptLine::Quote(key) + " float " + FloatText(v.floatValue));
        else
          std::fprintf(out_, "# %s holds a float scripts cannot write\n",
                       ScriptLine::Quote(key).c_str());
        break;
      case PrefType::kString:
        Line(0,
             "pref set " + ScriptLine::Quote(key) + " string " + ScriptLine::Quote(v.stringValue));
        break;
    }
  }
  // The hook captures this, so the destructor has to clear it; the engine must outlive the
  // recorder.
  engine.input().onEvent = [this](const InputRecord& r) { Input(r); };
}

ScriptRecorder::~ScriptRecorder() {
  Finish();
  engine_.input().onEvent = nullptr;
  if (out_ != nullptr)
    std::fclose(out_);
}

void ScriptRecorder::Line(double time, const std::string& action) {
  // Seventeen significant digits bring a double back exactly, so a replayed action carries the
  // very time of its frame.
  if (out_ != nullptr)
    std::fprintf(out_, "%.17g %s\n", time, action.c_str());
}

void ScriptRecorder::Input(const InputRecord& r) {
  const std::string id = std::to_string(r.id);
  switch (r.kind) {
    case InputRecord::kKeyDown:
    case InputRecord::kKeyUp:
      // Keys without a name of ours ("Unknown") reach no game; a script could not name them.
      if (IsKeyName(r.text))
        pending_.push_back((r.kind == InputRecord::kKeyDown ? "keydown " : "keyup ") +
                           std::string(r.text));
      break;
    case InputRecord::kText:
      pending_.push_back("type " + ScriptLine::Quote(r.text));
      break;
    case InputRecord::kPointerDown:
      pending_.push_back("touch " + id + " down " + Point(r.value));
      break;
    case InputRecord::kPointerMove:
      pending_.push_back("touch " + id + " move " + Point(r.value));
      break;
    case InputRecord::kPointerUp:
      pending_.push_back("touch " + id + " up " + Point(r.value));
      break;
    case InputRecord::kAxes:
      pending_.push_back("axis " + id + " " + Point(r.value));
      break;
    case InputRecord::kAction:
      pending_.push_back("action " + id + (r.down ? " down" : " up"));
      break;
  }
}

void ScriptRecorder::BeginFrame(double realtime) {
  lastFrame_ = realtime;
  const ScreenState& screen = engine_.screen();
  // The size is written before the pending input of the same time, and the stable sort in
  // ParseScript keeps it first. The remembered size starts as 0 by 0, so the first frame writes
  // any real size.
  if (screen.width != screenWidth_ || screen.height != screenHeight_) {
    screenWidth_ = screen.width;
    screenHeight_ = screen.height;
    Line(realtime, "screen " + std::to_string(screen.width) + " " + std::to_string(screen.height));
  }
  for (const std::string& action : pending_)
    Line(realtime, action);
  pending_.clear();
  if (out_ != nullptr)
    std::fflush(out_);
}

void ScriptRecorder::Callback(const HostCallback& cb) {
  // An argument is quoted even when empty, so the replay can tell it from no argument.
  Line(engine_.time().realtime,
       "host " + cb.method + (cb.argument ? " " + ScriptLine::Quote(*cb.argument) : std::string()));
}

void ScriptRecorder::Finish() {
  // May run twice, once by the caller and again by the destructor, but the comment is written
  // once.
  if (finished_ || out_ == nullptr)
    return;
  finished_ = true;
  std::fprintf(out_, "# the run ended after the frame at %.17g: replay with --seconds %.17g\n",
               engine_.time().realtime, engine_.time().realtime);
  std::fflush(out_);
}

}  // namespace sg
