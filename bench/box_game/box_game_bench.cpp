// Whole button box matches headless, bots only (the human character under the autopilot), one
// per seed: simulated seconds per wall second, the share of frame time inside Box2D's own step,
// and how many matches each colour won over the seeds (the balance between the four stations; a
// tie at the top counts for every tied colour).
#include <benchmark/benchmark.h>

#include <array>

#include "bench/support/whole_party_match.h"

namespace sg {
namespace {

constexpr double kTimeLimit = 60;  // simulated seconds; the clock ends a match at 41.2
constexpr int kSeeds = 20;

using bench::MatchCost;

MatchCost RunMatch(uint64_t seed) {
  return bench::RunWholeMatch({.scene = "BoxGame", .seed = seed, .timeLimit = kTimeLimit});
}

void BM_WholeBoxGameMatches(benchmark::State& state) {
  MatchCost total;
  std::array<int, 5> wins{};  // red, blue, green, yellow, draws
  int matches = 0;
  for (auto _ : state) {
    double wall = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
      const MatchCost cost = RunMatch(uint64_t(seed));
      wall += cost.wall;
      total.simulated += cost.simulated;
      total.wall += cost.wall;
      total.box2d += cost.box2d;
      for (int slot = 0; slot < 4; ++slot)
        wins[size_t(slot)] += cost.winners[size_t(slot)] ? 1 : 0;
      wins[4] += cost.winner < 0 ? 1 : 0;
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

BENCHMARK(BM_WholeBoxGameMatches)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sg
