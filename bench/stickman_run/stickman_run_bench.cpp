// Whole stickman races headless, bots only (the human runner under the autopilot), twenty seeds
// on each course: simulated seconds per wall second, the share of frame time inside Box2D's own
// step, and how many races each colour won (the balance between the colours and their random
// start spots).
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "bench/support/whole_party_match.h"

namespace sg {
namespace {

constexpr double kTimeLimit = 120;  // simulated seconds; the longest course takes about 50
constexpr int kSeeds = 20;

using bench::MatchCost;

void WholeRaces(benchmark::State& state, const std::string& scene) {
  MatchCost total;
  std::array<int, 5> wins{};  // red, blue, green, yellow, draws
  int matches = 0;
  for (auto _ : state) {
    double wall = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
      const MatchCost cost =
          bench::RunWholeMatch({.scene = scene, .seed = uint64_t(seed), .timeLimit = kTimeLimit});
      wall += cost.wall;
      total.simulated += cost.simulated;
      total.wall += cost.wall;
      total.box2d += cost.box2d;
      ++wins[cost.winner >= 0 ? size_t(cost.winner) : 4];
      ++matches;
    }
    state.SetIterationTime(wall);
  }
  state.counters["match_s"] = total.simulated / matches;
  state.counters["sim_s_per_wall_s"] = total.simulated / total.wall;
  state.counters["box2d_share_pct"] = 100 * total.box2d / total.wall;
  const int rounds = int(state.iterations());
  state.counters["wins_red"] = double(wins[0]) / rounds;
  state.counters["wins_blue"] = double(wins[1]) / rounds;
  state.counters["wins_green"] = double(wins[2]) / rounds;
  state.counters["wins_yellow"] = double(wins[3]) / rounds;
  state.counters["draws"] = double(wins[4]) / rounds;
}

BENCHMARK_CAPTURE(WholeRaces, SampleScene, std::string("SampleScene"))
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeRaces, RunMap2, std::string("RunMap2"))
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeRaces, RunMap3, std::string("RunMap3"))
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeRaces, RunMap4, std::string("RunMap4"))
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sg
