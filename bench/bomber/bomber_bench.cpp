// Whole bots-only bomber matches, headless (one human under the autopilot, three bots, in a
// tournament so every place is scored). Reports simulated seconds per wall second, the share of
// the frame time inside Box2D's own step, the matches' length and the wins of each colour over
// the seeds of the run.
#include <benchmark/benchmark.h>

#include "bench/support/seed_series.h"

namespace sg {
namespace {

constexpr double kTimeLimit = 300;  // simulated seconds
constexpr int kSeeds = 20;

void BM_WholeBomberMatch(benchmark::State& state) {
  bench::RunSeedSeries(state,
                       {.scene = "BomberGame", .inTournament = true, .timeLimit = kTimeLimit},
                       kSeeds, bench::WinCount::kOne);
}

BENCHMARK(BM_WholeBomberMatch)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sg
