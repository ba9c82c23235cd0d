// Costs of the headless driver: a frame idling on the hub, and a launch up to the hub.
#include <benchmark/benchmark.h>

#include "app/build_list/app_engine.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"

namespace sg {
namespace {

void BM_HubIdleFrame(benchmark::State& state) {
  Log::SetStderr(false);
  auto engine = MakeAppEngine();
  engine->LoadSceneNow(engine->BuildIndexOf("GameMain"));
  engine->RunFor(1.0);
  for (auto _ : state)
    engine->RunFrame(1.0 / 60.0);
  state.counters["frames_per_second"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HubIdleFrame);

void BM_LaunchToHub(benchmark::State& state) {
  Log::SetStderr(false);
  for (auto _ : state) {
    auto engine = MakeAppEngine();
    engine->LoadSceneNow(0);
    engine->RunFrame(0);
    while (engine->activeSceneName() != "GameMain")
      engine->RunFrame(1.0 / 60.0);
    benchmark::DoNotOptimize(engine->time().frameCount);
  }
}
BENCHMARK(BM_LaunchToHub)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sg
