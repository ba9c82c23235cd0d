#pragma once

#include <string_view>

namespace sg {

// App-wide settings and requests.
class Application {
 public:
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static void Quit();
  // Opens an http or https address with the system's opener (never through a shell); any other
  // address is refused with a log line.
  static void OpenURL(std::string_view url);
  static bool IsSafeUrl(std::string_view url);
  // Set by --autopilot: games drive their human participants with their bot logic.
  static bool autopilot();
};

}  // namespace sg
