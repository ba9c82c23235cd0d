// The 3D frame budget, side by side: a Human race level with eight lit, shadowed, animated
// runners against the hub, both drawn whole in one portrait window, frame for frame in turn, so
// that whatever else the machine does weighs on both alike. The level must cost at most twice
// the hub. Run it under Xvfb; it asks Mesa for one rasterizer thread (LP_NUM_THREADS=0, unless
// set), so a frame's CPU time is the whole cost of drawing it:
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/default/bench/present_bench
//       --benchmark_filter=FrameBudget
//
// First each scene plays its frames headless at 60 frames per second of game time (the level
// on autopilot) and every frame's draw list is kept; then the lists are drawn by the renderer
// the window uses, with the window's settings (no edge smoothing on a software rasterizer),
// hub and level alternating, each swapped. Reported: median and worst CPU milliseconds of a
// drawn frame for each, their ratio, and the engine's own frame (simulation and draw list)
// for each, measured apart.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "app/build_list/build_list.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/prefs/pref_store.h"
#include "platform/present/camera_passes.h"
#include "platform/present/canvas_items.h"
#include "platform/present/world_items.h"
#include "platform/render/font_atlas.h"
#include "platform/render/gpu_renderer.h"
#include "platform/render/window.h"

namespace sg {
namespace {

constexpr int kFrames = 600;
constexpr int kWarmUpFrames = 60;  // the level's start settles, every glyph is rasterized once
constexpr double kStep = 1.0 / 60.0;

double CpuMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

struct Recording {
  std::vector<DrawList> lists;
  std::vector<double> engineMs;  // CPU per engine frame, headless
};

// Plays `scene` headless and keeps the draw list of each frame after the warm-up, built with
// `fonts` (shared by both scenes, so the renderer needs one glyph atlas).
Recording Record(const char* scene, bool autopilot, int width, int height, FontAtlas& fonts) {
  Log::SetStderr(false);  // the desktop ad networks log every request
  EngineConfig config;
  config.scenes = AppBuildList();
  Engine engine(std::move(config));
  RegisterGames();
  engine.autopilot = autopilot;
  PlayerPrefs::SetInt("PlayerNumers", 1);
  engine.screen().width = width;
  engine.screen().height = height;
  engine.LoadSceneNow(engine.BuildIndexOf(scene));
  engine.RunFrame(0);
  Recording out;
  out.lists.reserve(kFrames);
  for (int i = 0; i < kWarmUpFrames + kFrames; ++i) {
    const double start = CpuMilliseconds();
    engine.RunFrame(kStep);
    if (i >= kWarmUpFrames)
      out.engineMs.push_back(CpuMilliseconds() - start);
    DrawList list;
    AppendCameraPasses(list);
    AppendWorldItems(list);
    AppendCanvases(list, fonts, engine.time().realtime);
    if (i >= kWarmUpFrames)
      out.lists.push_back(std::move(list));
  }
  return out;
}

void BM_FrameBudget(benchmark::State& state, const char* level) {
  setenv("LP_NUM_THREADS", "0", 0);
  WindowOptions options;
  options.width = 540;
  options.height = 960;
  options.resizable = false;
  options.vsync = false;
  std::string error;
  auto window = Window::Open(options, &error);
  if (!window)  // a loaded X server now and then refuses a connection: try once more
    window = Window::Open(options, &error);
  if (!window) {
    state.SkipWithError(("no window: " + error).c_str());
    return;
  }
  auto renderer = GpuRenderer::Create(&error);
  if (!renderer) {
    state.SkipWithError(error.c_str());
    return;
  }
  renderer->SetSmoothEdges(!window->softwareRenderer());  // as the window does
  FontAtlas fonts;
  fonts.AddDefaultFaces();
  renderer->SetFontAtlas(&fonts);
  for (auto _ : state) {
    const Recording hub = Record("GameMain", false, window->width(), window->height(), fonts);
    const Recording race = Record(level, true, window->width(), window->height(), fonts);
    std::vector<InputEvent> events;
    const auto draw = [&](const DrawList& list) {
      events.clear();
      window->PollEvents(events);
      const double start = CpuMilliseconds();
      window->BeginFrame();
      renderer->Render(list, window->width(), window->height());
      window->Swap();
      return CpuMilliseconds() - start;
    };
    // One untimed round rasterizes the glyphs and compiles what the driver compiles late.
    draw(hub.lists.front());
    draw(race.lists.front());
    std::vector<double> hubMs, raceMs;
    RenderStats raceStats;
    for (int i = 0; i < kFrames; ++i) {
      hubMs.push_back(draw(hub.lists[size_t(i)]));
      raceMs.push_back(draw(race.lists[size_t(i)]));
      if (i == kFrames / 2)
        raceStats = renderer->stats();
    }
    const double hubMedian = Median(hubMs), raceMedian = Median(raceMs);
    state.counters["hub_median_ms"] = hubMedian;
    state.counters["hub_worst_ms"] = *std::max_element(hubMs.begin(), hubMs.end());
    state.counters["race_median_ms"] = raceMedian;
    state.counters["race_worst_ms"] = *std::max_element(raceMs.begin(), raceMs.end());
    state.counters["race_over_hub"] = hubMedian > 0 ? raceMedian / hubMedian : 0;
    state.counters["hub_engine_ms"] = Median(hub.engineMs);
    state.counters["race_engine_ms"] = Median(race.engineMs);
    state.counters["race_draw_calls"] = raceStats.drawCalls;
    state.counters["race_triangles"] = raceStats.triangles;
    state.counters["race_meshes"] = raceStats.meshInstances;
  }
  renderer->SetFontAtlas(nullptr);
}
BENCHMARK_CAPTURE(BM_FrameBudget, human_race_lvl1, "lvl 1")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sg
