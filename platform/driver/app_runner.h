#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/driver/options.h"
#include "platform/scene/scene_manager.h"

namespace sg {

class Engine;

// What the app brings to the runner: its build list and the start-up registrations of its games.
struct AppDefinition {
  std::function<std::vector<SceneDefinition>()> buildList;
  std::function<void()> registerGames;
};

// Runs the app from its command line: headless on the virtual clock or in a window on the wall
// clock. Returns the process exit code: 0, 2 for a bad command line, 3 for a failed script.
int RunApp(const std::vector<std::string>& args, const AppDefinition& app);

// Creates the engine the way both loops do (store, host, seed), for tests and benchmarks too.
std::unique_ptr<Engine> CreateEngine(const RunOptions& options, const AppDefinition& app);

// The windowed loop, provided by the presentation layer. Returns the exit code, or -1 when no
// display is available.
// `beforeFrame` applies the script actions due before the next frame (given its real time) and
// returns false when the script failed.
using WindowLoop =
    std::function<int(Engine&, const RunOptions&, const std::function<bool(double)>& beforeFrame)>;
void SetWindowLoop(WindowLoop loop);

// Runs in window mode before the engine starts, so that the first scene already finds what the
// window brings (the presentation layer opens its window and picks the sound card here).
// Returns false, having printed one line saying why, when no window can be shown; the run then
// ends with exit code 1 without starting.
using WindowPreparation = std::function<bool(const RunOptions&)>;
void SetWindowPreparation(WindowPreparation prepare);

// Headless runs with --screenshot: called once before the first frame, so that the presentation
// layer writes the picture of the first frame at or after --at seconds. It reports into `result`
// as the run goes on; a run that ends without the picture exits with code 4.
struct ScreenshotResult {
  bool written = false;
  std::string error;  // why not, when it is known
};
using HeadlessScreenshot =
    std::function<void(Engine&, const RunOptions&, ScreenshotResult& result)>;
void SetHeadlessScreenshot(HeadlessScreenshot capture);

// Exit code of a run whose --screenshot could not be written.
inline constexpr int kScreenshotFailed = 4;

}  // namespace sg
