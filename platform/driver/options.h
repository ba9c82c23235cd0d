#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sg {

// The command line of the app. Parsing never exits; errors come back as text. (Not "Options":
// that name belongs to the games' options panel component.)
struct RunOptions {
  bool headless = false;
  std::optional<double> seconds;
  uint64_t seed = 1;
  bool seedGiven = false;        // without --seed the run draws its seed from the system's entropy
  std::string dataDir;           // empty: the user's data folder
  std::string scriptPath;        // "-" reads standard input
  std::string host = "desktop";  // or "silent"
  int hostLayout = 1;
  int hostVideo = 1;
  int hostComment = 0;
  bool hostReward = true;
  std::string scene;  // start here instead of the loading scene
  bool listScenes = false;
  std::string screenshotPath;
  std::string recordPath;  // --record: the window run's script
  double screenshotAt = 0;
  bool autopilot = false;
  bool navDebug = false;  // the navigation debug view starts on (F9 toggles it)
  bool help = false;
  int windowWidth = 0;  // 0: the orientation's default
  int windowHeight = 0;
};

struct ParsedOptions {
  RunOptions options;
  std::string error;  // empty when the command line was valid
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace sg
