#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace sg {

class Engine;

// The driver's transcript on standard output: one event per line, each starting with the virtual
// real time in seconds with three decimals and a space. The first line is "seed N", the seed
// of the run's random generator; then
//   scene NAME INDEX | host METHOD [ARG...] | callback METHOD [TEXT] | log TEXT | toast TEXT
//   | result GAME | ENTRY | ENTRY ... (a match's outcome, see common/result_line.h)
// and at exit "pref KEY int|float|string VALUE" for every stored key in key order, then "end".
// Texts are escaped so that each event stays one line: a backslash reads "\\", a line feed
// "\n", a carriage return "\r" and a NUL "\0".
class Transcript {
 public:
  Transcript(Engine& engine, std::FILE* out);
  ~Transcript();
  void Line(std::string_view text);
  void Toast(std::string_view text) { Line("toast " + std::string(text)); }
  void Finish();

 private:
  Engine& engine_;
  std::FILE* out_;
  int logSink_ = 0;
  int eventSink_ = 0;
};

}  // namespace sg
