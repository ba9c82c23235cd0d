// Whole fans matches ("LXZZ"), headless at 60 frames per second with the player on the bots'
// logic: how many simulated seconds one wall second buys, and how that changes with the number
// of fans on the field (the scene's own 320, and 100 to 1,000). The frame time is split into
// Bullet (its step, and the queries), Detour (the crowd's steps and the wander points' queries)
// and our own code; the scene's build is measured apart ("build_ms").
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <utility>

#include "bench/support/world_match.h"
#include "games/fans/control_script.h"
#include "games/fans/follow_the_collided_player.h"
#include "games/fans/scenes/lxzz_scene.h"
#include "games/fans/winner.h"
#include "platform/core/game_object.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"

namespace sg {
namespace {

using bench::WorldMatchCost;

constexpr double kLimit = 200;  // simulated seconds, should a match never end

struct MatchCost {
  WorldMatchCost frames;
  double build = 0;
  int following = 0;  // fans following someone at the end
};

MatchCost RunMatch(int fans, uint64_t seed) {
  EngineConfig config;
  config.seed = seed;
  config.scenes = {{"LXZZ", [fans] { BuildLXZZScene(fans); }}};
  Engine engine(std::move(config));
  engine.autopilot = true;
  MatchCost cost;
  const auto built = std::chrono::steady_clock::now();
  engine.LoadSceneNow(0);
  cost.build = std::chrono::duration<double>(std::chrono::steady_clock::now() - built).count();
  cost.frames = bench::PlayWorldMatch(
      engine, [] { return Winner::anyActed(); }, kLimit);
  for (FollowTheCollidedPlayer* fan : GameObject::FindObjectsOfType<FollowTheCollidedPlayer>(true))
    cost.following += fan->follow ? 1 : 0;
  return cost;
}

void BM_FansMatch(benchmark::State& state) {
  Log::SetStderr(false);
  WorldMatchCost total;
  double build = 0;
  int following = 0;
  uint64_t seed = 1;
  for (auto _ : state) {
    const MatchCost cost = RunMatch(int(state.range(0)), seed++);
    state.SetIterationTime(cost.frames.wall);
    total += cost.frames;
    build += cost.build;
    following += cost.following;
  }
  const double n = double(state.iterations());
  bench::ReportWorldMatches(state, total, int(n));
  state.counters["build_ms"] = 1e3 * build / n;
  state.counters["fans_following_at_end"] = following / n;
}
BENCHMARK(BM_FansMatch)
    ->ArgName("fans")
    ->Arg(100)
    ->Arg(320)
    ->Arg(600)
    ->Arg(1000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sg
