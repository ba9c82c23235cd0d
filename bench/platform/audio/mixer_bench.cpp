#include <benchmark/benchmark.h>

#include <vector>

#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clips.h"
#include "platform/audio/mixer.h"

namespace {

// One audio callback's worth of mixing (1024 frames, about 23 ms of sound) with N voices,
// among them pitched loops as in a four-car race.
void BM_MixerRender1024(benchmark::State& state) {
  const auto engine = sg::GameClips::Get(sg::clip_names::kCarEngine);
  const auto music = sg::GameClips::Get(sg::clip_names::kMusicRace);
  sg::Mixer mixer;
  mixer.Play(music.get(), {.volume = 0.5f, .loop = true});
  for (int i = 1; i < state.range(0); ++i) {
    mixer.Play(engine.get(), {.volume = 0.2f, .pitch = 0.7f + 0.05f * i, .loop = true});
  }
  std::vector<float> out(1024);
  for (auto _ : state) {
    mixer.Render(out.data(), 1024);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_MixerRender1024)->Arg(1)->Arg(8)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
