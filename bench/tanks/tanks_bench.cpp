// Whole tank matches, headless, bots only (the red tank under the autopilot), one seed per
// iteration, on every arena: battles to their end, deathmatches over their two minutes, flag
// matches to the first capture or their limit. Reports how many simulated seconds run per wall
// second and which share of the frame time Box2D's own step takes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "bench/support/whole_party_match.h"

namespace sg {
namespace {

using bench::MatchCost;

void BM_WholeTankMatch(benchmark::State& state, const std::string& scene) {
  MatchCost total;
  uint64_t seed = 1;
  for (auto _ : state) {
    const MatchCost cost = bench::RunWholeMatch({.scene = scene, .seed = seed++, .timeLimit = 600});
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

#define SG_TANK_BENCH(scene)                                       \
  BENCHMARK_CAPTURE(BM_WholeTankMatch, scene, std::string(#scene)) \
      ->UseManualTime()                                            \
      ->Iterations(3)                                              \
      ->Unit(benchmark::kMillisecond)

SG_TANK_BENCH(TankMap1);
SG_TANK_BENCH(TankMap2);
SG_TANK_BENCH(TankMap3);
SG_TANK_BENCH(TankMap4);
SG_TANK_BENCH(TankMap5);
SG_TANK_BENCH(TankMap6);
SG_TANK_BENCH(TankMap7);
SG_TANK_BENCH(TankMap8);
SG_TANK_BENCH(TankDeathmatch1);
SG_TANK_BENCH(TankDeathmatch2);
SG_TANK_BENCH(TankFlag1);
SG_TANK_BENCH(TankFlag2);
SG_TANK_BENCH(TankFlag3);

}  // namespace
}  // namespace sg
