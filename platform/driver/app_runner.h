#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/driver/options.h"
#include "platform/present/present_options.h"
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

}  // namespace sg
