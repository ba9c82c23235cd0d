#include <benchmark/benchmark.h>

#include "platform/audio/clip_library.h"

namespace {

// Start-up cost of the built-in clips; the target is well under 100 ms of wall time.
void BM_SynthesizeClipLibrary(benchmark::State& state) {
  const int threads = static_cast<int>(state.range(0));
  for (auto _ : state) {
    sg::ClipLibrary library = sg::ClipLibrary::Synthesize(threads);
    benchmark::DoNotOptimize(library);
  }
}
BENCHMARK(BM_SynthesizeClipLibrary)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(1.0);

}  // namespace
