// Whole rugby matches ("InGame"), headless at 60 frames per second with the player's runner on
// the autopilot: how many simulated seconds one wall second buys, and the share of it inside
// Bullet (its step, and the queries) and Detour (the bots steer themselves, so it should be
// nothing), over twenty seeds with each side's wins. The scene's build is measured apart
// ("build_ms"). The second benchmark plays twenty seeds with the player idle (the bots alone)
// and counts each side's wins.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "bench/support/world_match.h"
#include "games/rugby/glq_game_manager.h"
#include "games/rugby/glq_menu.h"
#include "games/rugby/level_completet.h"
#include "games/rugby/rugby_game.h"
#include "platform/core/game_object.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"

namespace sg {
namespace {

using bench::WorldMatchCost;

constexpr double kLimit = 120;  // simulated seconds, should a match never end

struct Series {
  WorldMatchCost frames;
  double build = 0;
  int blue = 0;
  int red = 0;
  int matches = 0;
};

void PlayMatch(Series& series, uint64_t seed, bool autopilot) {
  EngineConfig config;
  config.seed = seed;
  config.scenes = RugbyScenes();
  Engine engine(std::move(config));
  engine.autopilot = autopilot;
  const auto built = std::chrono::steady_clock::now();
  engine.LoadSceneNow(0);
  series.build += std::chrono::duration<double>(std::chrono::steady_clock::now() - built).count();
  engine.RunFrame(1.0 / 60.0);
  if (!autopilot)
    GameObject::FindObjectOfType<GLQMenu>()->PlayButtonPressed();
  // Looked up once: a search of the scene every frame would cost more than the match.
  const std::vector<LevelCompletet*> screens = GameObject::FindObjectsOfType<LevelCompletet>(true);
  const Ref<LevelCompletet> result = screens.empty() ? nullptr : screens.front();
  series.frames += bench::PlayWorldMatch(
      engine, [&result] { return result && result->done(); }, kLimit);
  if (const GLQGameManager* manager = GLQGameManager::instance.get()) {
    series.blue += manager->teamAScore > manager->teamBScore ? 1 : 0;
    series.red += manager->teamBScore > manager->teamAScore ? 1 : 0;
  }
  ++series.matches;
}

void Report(benchmark::State& state, const Series& series) {
  bench::ReportWorldMatches(state, series.frames, series.matches);
  state.counters["build_ms"] = 1e3 * series.build / std::max(1, series.matches);
  state.counters["blue_wins"] = series.blue;
  state.counters["red_wins"] = series.red;
}

void BM_RugbyMatch(benchmark::State& state) {
  Log::SetStderr(false);
  RegisterRugby();
  Series series;
  uint64_t seed = 1;
  for (auto _ : state) {
    const double before = series.frames.wall;
    PlayMatch(series, seed++, true);
    state.SetIterationTime(series.frames.wall - before);
  }
  Report(state, series);
}
BENCHMARK(BM_RugbyMatch)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

// Twenty seeds of the bots alone: the wins of each side (draws count for neither).
void BM_RugbyBotsOverTwentySeeds(benchmark::State& state) {
  Log::SetStderr(false);
  RegisterRugby();
  Series series;
  for (auto _ : state) {
    for (uint64_t seed = 1; seed <= 20; ++seed)
      PlayMatch(series, seed, false);
    state.SetIterationTime(series.frames.wall);
  }
  Report(state, series);
}
BENCHMARK(BM_RugbyBotsOverTwentySeeds)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sg
