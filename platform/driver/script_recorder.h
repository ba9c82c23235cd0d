#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/input/input.h"

namespace sg {

class Engine;
struct HostCallback;

// Writes what a window run receives as a script of the driver's own language, so that
// `--headless --host silent --seed N --script FILE` (on a fresh data folder) plays the same run
// again: the same scenes at the same times and the same store at the end.
//
// The file starts with comments naming the seed and the replay command, then the store as it
// was at launch (time-0 "pref set" lines), then, with the time of the frame that received them:
// keys, typed text, pointer and touch events (screen pixels, as the game saw them), gamepad
// sticks and action buttons, screen size changes and every host callback delivered. It ends with
// a comment giving the time of the last frame.
//
// Frame times: while recording, the window steps the game by exactly 1/60 s a frame, as a
// headless run does, whatever the wall clock says (a slow machine plays slower, never
// differently). That makes every frame of the replay the frame of the window run.
class ScriptRecorder {
 public:
  ScriptRecorder(Engine& engine, const std::string& path, uint64_t seed);
  ~ScriptRecorder();
  ScriptRecorder(const ScriptRecorder&) = delete;
  ScriptRecorder& operator=(const ScriptRecorder&) = delete;

  // False, with the reason, when the file cannot be written.
  bool ok() const { return out_ != nullptr; }
  const std::string& error() const { return error_; }

  // Before each frame, with its time: writes the input gathered since and the screen size.
  void BeginFrame(double realtime);
  void Callback(const HostCallback& callback);
  // Writes the closing comment; the destructor does it too.
  void Finish();

 private:
  void Input(const InputRecord& record);
  void Line(double time, const std::string& action);

  Engine& engine_;
  std::FILE* out_ = nullptr;
  std::string error_;
  std::vector<std::string> pending_;  // input actions waiting for their frame's time
  int screenWidth_ = 0, screenHeight_ = 0;
  double lastFrame_ = 0;
  bool finished_ = false;
};

}  // namespace sg
