/*
 * Makes a seeded engine over the app's build list with a default-configured desktop host, then
 * registers the games before handing ownership to the caller.
 */
#include "app/build_list/app_engine.h"

#include <utility>

#include "app/build_list/build_list.h"
#include "platform/engine/engine.h"
#include "platform/host/desktop_host.h"

namespace sg {

std::unique_ptr<Engine> MakeAppEngine(uint64_t seed) {
  EngineConfig config;
  config.seed = seed;
  config.scenes = AppBuildList();
  config.host = std::make_unique<DesktopHost>(DesktopHostSettings{});
  auto engine = std::make_unique<Engine>(std::move(config));
  RegisterGames();
  return engine;
}

}  // namespace sg
