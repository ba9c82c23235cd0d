// Opening a scene directly, headless, as `sevengames --headless --scene NAME --seconds 0` does
// after the process has started: the engine made, the scene built (its figures' clips and its
// navigation mesh included), its first frame run, the engine torn down. Every iteration starts
// as a fresh process would: no clip set built yet. The whole launch adds the start of the
// process itself (loading and linking the shared libraries, about 3 ms on a quiet core), so a
// launch under 20 ms needs this under about 17 ms.
//   /baked:1  with the navigation meshes and clip heights built with the program, as the app
//             opens scenes;
//   /baked:0  everything worked out at scene open (as the tests and tools do).
#include <benchmark/benchmark.h>

#include "app/baked_hips_table.h"
#include "app/baked_nav_meshes.h"
#include "app/build_list/app_engine.h"
#include "common/figure/figure_clips.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/nav/nav_system.h"

namespace sg {
namespace {

void BM_OpenSceneHeadless(benchmark::State& state, const char* scene) {
  Log::SetStderr(false);
  const bool baked = state.range(0) != 0;
  NavSystem::UseBakedMeshes(baked ? AppBakedNavMeshes() : std::vector<BakedNavMesh>{});
  figure::UseBakedHips(baked ? AppBakedHips() : std::vector<figure::BakedHips>{});
  for (auto _ : state) {
    state.PauseTiming();
    figure::ForgetBuiltClips();
    state.ResumeTiming();
    auto engine = MakeAppEngine();
    const int index = engine->BuildIndexOf(scene);
    if (index < 0) {
      state.SkipWithError("no such scene");
      return;
    }
    engine->LoadSceneNow(index);
    engine->RunFrame(0);
    benchmark::DoNotOptimize(engine->time().frameCount);
    engine.reset();
  }
}
// The hub, then the scenes that were slowest to open (figures, navigation meshes).
BENCHMARK_CAPTURE(BM_OpenSceneHeadless, hub, "GameMain")
    ->ArgName("baked")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenSceneHeadless, human_race_menu, "Main Menu")
    ->ArgName("baked")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenSceneHeadless, human_race_level, "lvl 1")
    ->ArgName("baked")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenSceneHeadless, arena_menu, "MainMenu")
    ->ArgName("baked")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenSceneHeadless, arena, "s1")
    ->ArgName("baked")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenSceneHeadless, rugby, "InGame")
    ->ArgName("baked")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenSceneHeadless, fans, "LXZZ")
    ->ArgName("baked")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenSceneHeadless, crowd, "Gameplay")
    ->ArgName("baked")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenSceneHeadless, ninja, "Ninja")
    ->ArgName("baked")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenSceneHeadless, box_game, "BoxGame")
    ->ArgName("baked")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenSceneHeadless, stairs, "chiji")
    ->ArgName("baked")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenSceneHeadless, tournament, "TournamentScene")
    ->ArgName("baked")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sg
