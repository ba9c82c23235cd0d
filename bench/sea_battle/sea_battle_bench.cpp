// Whole sea battle matches headless, bots only (the human cannon under the autopilot), one
// per seed: simulated seconds per wall second, the share of frame time inside Box2D's own step,
// and how many matches each colour won over the seeds (the balance between the four cannons; a
// tie at the top counts for every tied colour).
#include <benchmark/benchmark.h>

#include "bench/support/seed_series.h"

namespace sg {
namespace {

constexpr double kTimeLimit = 80;  // simulated seconds; the clock ends a match at 61.2
constexpr int kSeeds = 20;

void BM_WholeSeaBattleMatches(benchmark::State& state) {
  bench::RunSeedSeries(state, {.scene = "SeaBattle", .timeLimit = kTimeLimit}, kSeeds,
                       bench::WinCount::kEveryShare);
}

BENCHMARK(BM_WholeSeaBattleMatches)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sg
