#include <benchmark/benchmark.h>

#include "common/sounds/game_clips.h"
#include "platform/audio/clip_library.h"

namespace {

// What making every clip (the interface's and the games') costs; a window makes them off the main
// thread at start, a headless run only those it plays. Target: well under 100 ms of wall time.
void BM_SynthesizeClipLibrary(benchmark::State& state) {
  const int threads = static_cast<int>(state.range(0));
  for (auto _ : state) {
    sg::ClipLibrary library = sg::ClipLibrary::InterfaceClips();
    sg::GameClips::AddRecipesTo(library);
    library.PrepareAll(threads);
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
