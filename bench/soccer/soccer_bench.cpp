// Whole soccer matches headless, the human under the autopilot against the bot (and four
// footballers under the autopilot): simulated seconds per wall second and the share of the frame
// time inside Box2D's own step (b2World's step profile, summed over the fixed steps).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/whole_party_match.h"

namespace sg {
namespace {

constexpr double kTimeLimit = 200;  // simulated seconds; a match lasts at most 121.2

using bench::MatchCost;

MatchCost RunMatch(int players, uint64_t seed) {
  return bench::RunWholeMatch(
      {.scene = "Soccer", .seed = seed, .players = players, .timeLimit = kTimeLimit});
}

void BM_WholeSoccerMatch(benchmark::State& state) {
  const int players = int(state.range(0));
  MatchCost total;
  uint64_t seed = 1;
  for (auto _ : state) {
    const MatchCost cost = RunMatch(players, seed++);
    state.SetIterationTime(cost.wall);
    total.simulated += cost.simulated;
    total.wall += cost.wall;
    total.box2d += cost.box2d;
    total.steps += cost.steps;
  }
  state.counters["match_s"] = total.simulated / double(state.iterations());
  state.counters["sim_s_per_wall_s"] = total.simulated / total.wall;
  state.counters["box2d_share_pct"] = 100 * total.box2d / total.wall;
  state.counters["box2d_us_per_step"] = 1e6 * total.box2d / std::max(1, total.steps);
}

BENCHMARK(BM_WholeSoccerMatch)
    ->ArgName("players")
    ->Arg(1)
    ->Arg(4)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sg
