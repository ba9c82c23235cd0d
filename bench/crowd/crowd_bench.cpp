// Whole crowd matches ("Gameplay"), headless at 60 frames per second with the player's leader on
// the autopilot: how many simulated seconds one wall second buys. The frame time is split into
// Bullet (its step, and the queries), Detour (the crowd's steps and the path queries) and our
// own code; the scene's build is measured apart ("build_ms").
#include <benchmark/benchmark.h>

#include <chrono>
#include <utility>

#include "bench/support/world_match.h"
#include "games/crowd/crowd_manager.h"
#include "games/crowd/follower.h"
#include "games/crowd/scenes/gameplay_scene.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"

namespace sg {
namespace {

using bench::WorldMatchCost;

constexpr double kLimit = 120;  // simulated seconds, should a match never end

struct MatchCost {
  WorldMatchCost frames;
  double build = 0;
  int followers = 0;
};

MatchCost RunMatch(uint64_t seed) {
  EngineConfig config;
  config.seed = seed;
  config.scenes = {{"Gameplay", [] { BuildGameplayScene(); }}};
  Engine engine(std::move(config));
  engine.autopilot = true;
  MatchCost cost;
  const auto built = std::chrono::steady_clock::now();
  engine.LoadSceneNow(0);
  cost.build = std::chrono::duration<double>(std::chrono::steady_clock::now() - built).count();
  cost.frames = bench::PlayWorldMatch(
      engine, [] { return CrowdManager::matchEnded; }, kLimit);
  cost.followers = Follower::TotalFollowersCount;
  return cost;
}

void BM_CrowdMatch(benchmark::State& state) {
  Log::SetStderr(false);
  WorldMatchCost total;
  double build = 0;
  int followers = 0;
  uint64_t seed = 1;
  for (auto _ : state) {
    const MatchCost cost = RunMatch(seed++);
    state.SetIterationTime(cost.frames.wall);
    total += cost.frames;
    build += cost.build;
    followers += cost.followers;
  }
  const double n = double(state.iterations());
  bench::ReportWorldMatches(state, total, int(n));
  state.counters["build_ms"] = 1e3 * build / n;
  state.counters["followers"] = followers / n;
}
BENCHMARK(BM_CrowdMatch)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sg
