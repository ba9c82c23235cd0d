// Whole bots-only color dash matches, headless (one human under the autopilot, three bots, in a
// tournament so every place is scored). Reports simulated seconds per wall second, the share of
// the frame time inside Box2D's own step and the wins of each colour over the seeds of the run
// (a shared top score counts for the last of the tied colours).
#include <benchmark/benchmark.h>

#include <array>

#include "bench/support/whole_party_match.h"

namespace sg {
namespace {

constexpr double kTimeLimit = 120;  // simulated seconds; the clock ends every match at 61.2 s
constexpr int kSeeds = 20;

using bench::MatchCost;

void BM_WholeColorDashMatch(benchmark::State& state) {
  MatchCost total;
  std::array<int, 5> wins{};  // red, blue, green, yellow, draws
  uint64_t seed = 1;
  for (auto _ : state) {
    double wall = 0;
    for (int i = 0; i < kSeeds; ++i) {
      const MatchCost cost = bench::RunWholeMatch(
          {.scene = "ColorDash", .seed = seed++, .inTournament = true, .timeLimit = kTimeLimit});
      wall += cost.wall;
      total.simulated += cost.simulated;
      total.wall += cost.wall;
      total.box2d += cost.box2d;
      ++wins[size_t(cost.winner < 0 ? 4 : cost.winner)];
    }
    state.SetIterationTime(wall);
  }
  state.counters["sim_s_per_wall_s"] = total.simulated / total.wall;
  state.counters["box2d_share_pct"] = 100 * total.box2d / total.wall;
  state.counters["wins_red"] = wins[0];
  state.counters["wins_blue"] = wins[1];
  state.counters["wins_green"] = wins[2];
  state.counters["wins_yellow"] = wins[3];
  state.counters["draws"] = wins[4];
}

BENCHMARK(BM_WholeColorDashMatch)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sg
