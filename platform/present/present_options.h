#pragma once

#include <optional>
#include <string>

namespace sg {

// What the window and the headless screenshot take from the app's command line.
struct PresentOptions {
  int windowWidth = 0;  // 0: the orientation's default
  int windowHeight = 0;
  std::string screenshotPath;  // empty: no screenshot
  double screenshotAt = 0;
  std::optional<double> seconds;  // the run's length, when it has one
  // Step the game by exactly 1/60 s a frame whatever the wall clock says (--record: the replay
  // must meet the same frames).
  bool fixedStep = false;
};

// How a --screenshot went. A run that ends without the picture exits with kScreenshotFailed.
struct ScreenshotResult {
  bool written = false;
  std::string error;  // why not, when it is known
};

// Exit code of a run whose --screenshot could not be written.
inline constexpr int kScreenshotFailed = 4;

}  // namespace sg
