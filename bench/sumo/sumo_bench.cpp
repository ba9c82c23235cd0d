// Whole sumo matches headless, bots only (the human wrestler under the autopilot), one per seed:
// simulated seconds per wall second, the share of frame time inside Box2D's own step, and how
// many matches each colour won over the seeds (the balance between the four start spots).
#include <benchmark/benchmark.h>

#include "bench/support/seed_series.h"

namespace sg {
namespace {

constexpr double kTimeLimit = 120;  // simulated seconds; the ring is gone after 66
constexpr int kSeeds = 20;

void BM_WholeSumoMatches(benchmark::State& state) {
  bench::RunSeedSeries(state, {.scene = "Sumo", .timeLimit = kTimeLimit}, kSeeds,
                       bench::WinCount::kOne);
}

BENCHMARK(BM_WholeSumoMatches)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sg
