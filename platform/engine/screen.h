#pragma once

#include <string>
#include <string_view>

#include "platform/math/vec.h"

namespace sg {

enum class ScreenOrientation { kPortrait, kLandscapeLeft };

struct ScreenState {
  int width = 540;
  int height = 960;
  ScreenOrientation orientation = ScreenOrientation::kPortrait;
  bool fullscreen = false;
  int orientationVersion = 0;  // bumped on every change, so the window can follow
};

// Screen size in pixels and orientation. Headless runs use the window's default sizes:
// 540x960 in portrait, 960x540 in landscape.
class Screen {
 public:
  static int width();
  static int height();
  static ScreenOrientation orientation();
  static void SetOrientation(ScreenOrientation orientation);
};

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
