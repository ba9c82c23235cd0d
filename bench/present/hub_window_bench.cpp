// What a frame of the hub costs in a real window (run it under xvfb-run for the CI's software
// rasterizer), and what building the text atlas costs: loading the fonts and rasterizing every
// glyph the hub shows. Each window case runs 600 frames once and reports the median and the
// worst frame; vsync and frame pacing are off so the figures are the work itself.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/build_list/build_list.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/present/scene_renderer.h"
#include "platform/render/font_atlas.h"
#include "platform/render/gpu_renderer.h"
#include "platform/render/window.h"

namespace sg {
namespace {

constexpr int kFrames = 600;

std::unique_ptr<Engine> HubEngine(const char* hub) {
  Log::SetStderr(false);
  EngineConfig config;
  config.scenes = AppBuildList();
  auto engine = std::make_unique<Engine>(std::move(config));
  RegisterGames();
  // A level runs on the bots' logic for every runner, so that the race goes on unattended.
  engine->autopilot = true;
  engine->LoadSceneNow(engine->BuildIndexOf(hub));
  return engine;
}

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}

void ReportFrames(benchmark::State& state, const std::vector<double>& frames,
                  const std::vector<double>& builds) {
  state.counters["median_ms"] = Percentile(frames, 0.5);
  state.counters["p95_ms"] = Percentile(frames, 0.95);
  state.counters["worst_ms"] = *std::max_element(frames.begin(), frames.end());
  state.counters["list_median_ms"] = Percentile(builds, 0.5);
}

void BM_HubFrameInWindow(benchmark::State& state, const char* hub) {
  WindowOptions options;
  options.width = 540;
  options.height = 960;
  options.vsync = false;
  std::string error;
  auto window = Window::Open(options, &error);
  if (!window) {
    state.SkipWithError(("no window: " + error).c_str());
    return;
  }
  auto renderer = GpuRenderer::Create(&error);
  if (!renderer) {
    state.SkipWithError(error.c_str());
    return;
  }
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    auto engine = HubEngine(hub);
    engine->screen().width = window->width();
    engine->screen().height = window->height();
    SceneRenderer& scene = engine->System<SceneRenderer>();
    renderer->SetFontAtlas(&scene.fonts());
    scene.SetOutput([&](const DrawList& list) {
      window->BeginFrame();
      renderer->Render(list, window->width(), window->height());
    });
    engine->RunFrame(0);  // the first frame rasterizes every glyph: not a steady frame
    window->Swap();
    std::vector<double> frames;
    std::vector<InputEvent> events;
    for (int i = 0; i < kFrames; ++i) {
      const Clock::time_point start = Clock::now();
      events.clear();
      window->PollEvents(events);
      engine->RunFrame(1.0 / 60.0);
      window->Swap();
      frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    // How much of a frame is turning the scene into a list, measured apart.
    std::vector<double> builds;
    DrawList list;
    for (int i = 0; i < 100; ++i) {
      const Clock::time_point start = Clock::now();
      scene.Build(list);
      builds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    scene.SetOutput(nullptr);
    renderer->SetFontAtlas(nullptr);
    ReportFrames(state, frames, builds);
  }
}
BENCHMARK_CAPTURE(BM_HubFrameInWindow, layout1, "GameMain")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HubFrameInWindow, layout2, "GameMain1")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
// A Human race level with eight animated, lit and shadowed runners, in the same window and run as
// the hub above, for the side-by-side budget (at most twice the hub's median).
BENCHMARK_CAPTURE(BM_HubFrameInWindow, human_race_lvl1, "lvl 1")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Loading the default fonts (DejaVu Sans and WenQuanYi Micro Hei) into a fresh atlas.
void BM_FontAtlasLoadFaces(benchmark::State& state) {
  for (auto _ : state) {
    FontAtlas fonts;
    fonts.AddDefaultFaces();
    benchmark::DoNotOptimize(fonts.faceCount());
  }
}
BENCHMARK(BM_FontAtlasLoadFaces)->Unit(benchmark::kMillisecond);

// The hub's first draw list on a fresh atlas: every glyph of its captions is rasterized, as on
// the first frame after launch.
void BM_FontAtlasHubGlyphs(benchmark::State& state) {
  auto engine = HubEngine("GameMain");
  DrawList list;
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<SceneRenderer>();
    state.ResumeTiming();
    scene->Build(list);
    benchmark::DoNotOptimize(list.ui.size());
  }
  state.counters["quads"] = double(list.ui.size());
}
BENCHMARK(BM_FontAtlasHubGlyphs)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sg
