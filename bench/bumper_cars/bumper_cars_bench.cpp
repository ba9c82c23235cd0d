// Whole bumper cars matches, headless, bots only (the red car under the autopilot), one seed per
// iteration. Reports how many simulated seconds run per wall second and which share of the
// frame time Box2D's own step takes (b2World's step profile, summed over the fixed steps).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "bench/support/whole_party_match.h"

namespace sg {
namespace {

constexpr double kTimeLimit = 600;  // simulated seconds

using bench::MatchCost;

MatchCost RunMatch(uint64_t seed) {
  return bench::RunWholeMatch({.scene = "Bumpercar", .seed = seed, .timeLimit = kTimeLimit});
}

void BM_WholeBumperMatch(benchmark::State& state) {
  MatchCost total;
  uint64_t seed = 1;
  for (auto _ : state) {
    const MatchCost cost = RunMatch(seed++);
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

BENCHMARK(BM_WholeBumperMatch)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sg
