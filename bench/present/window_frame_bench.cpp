// What a frame costs the CPU in a real window, scene by scene, at both window shapes. Run it
// under Xvfb with LP_NUM_THREADS=0, so Mesa's software rasterizer (llvmpipe) draws on this
// process's one core and the CPU time is the whole cost of a frame:
//
//   LP_NUM_THREADS=0 xvfb-run -a build/default/present_bench --benchmark_filter=WindowFrame
//
// Each case plays 600 frames of one scene (60 frames per second of game time) the way the
// window loop does: events, the engine's frame with its Render step, the swap. A frame's CPU
// time is the process's user + system time across it (all threads). Beside it, in the same
// run: an empty frame (one cleared camera pass, swapped) and the same scene headless (the
// engine without an output), so the ratios hold on any machine. Resident memory is read with
// the window and the scene still open.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/build_list/build_list.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/prefs/pref_store.h"
#include "platform/present/window_presenter.h"
#include "platform/render/window.h"
#include "platform/scene/scene_manager.h"

namespace sg {
namespace {

constexpr int kFrames = 600;
constexpr int kWarmUpFrames = 30;  // the first frames rasterize glyphs and settle animations
constexpr int kSideFrames = 120;   // empty and headless frames
constexpr double kStep = 1.0 / 60.0;

double CpuMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

double ResidentMegabytes() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
      resident = 0;
    std::fclose(f);
  }
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024.0;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// CPU milliseconds of each of `frames` calls of `frame`.
std::vector<double> TimeFrames(int frames, const std::function<void()>& frame) {
  std::vector<double> out;
  out.reserve(size_t(frames));
  for (int i = 0; i < frames; ++i) {
    const double start = CpuMilliseconds();
    frame();
    out.push_back(CpuMilliseconds() - start);
  }
  return out;
}

struct SceneCase {
  const char* scene;
  bool autopilot;  // races drive themselves, so the frame shows moving cars and runners
};

std::unique_ptr<Engine> SceneEngine(const SceneCase& c, int width, int height) {
  Log::SetStderr(false);  // the desktop ad networks log every request
  EngineConfig config;
  config.scenes = AppBuildList();
  auto engine = std::make_unique<Engine>(std::move(config));
  RegisterGames();
  engine->autopilot = c.autopilot;
  PlayerPrefs::SetInt("PlayerNumers", 1);
  engine->LoadSceneNow(engine->BuildIndexOf(c.scene));
  engine->screen().width = width;
  engine->screen().height = height;
  return engine;
}

void BM_WindowFrame(benchmark::State& state, SceneCase c, int width, int height) {
  WindowOptions options;
  options.width = width;
  options.height = height;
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
  auto presenter = WindowPresenter::Create(*window, &error);
  if (!presenter) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::vector<InputEvent> events;
  for (auto _ : state) {
    auto engine = SceneEngine(c, window->width(), window->height());
    presenter->Attach(*engine);
    const auto windowFrame = [&] {
      events.clear();
      window->PollEvents(events);
      for (const InputEvent& e : events)
        presenter->Notice(e);
      engine->RunFrame(kStep);
      presenter->Show();
    };
    engine->RunFrame(0);
    presenter->Show();
    for (int i = 0; i < kWarmUpFrames; ++i)
      windowFrame();
    const std::vector<double> frames = TimeFrames(kFrames, windowFrame);
    const int drawn = presenter->framesDrawn();
    const int partial = presenter->partialFrames();
    state.counters["rss_mb"] = ResidentMegabytes();

    DrawList empty;
    empty.cameras.emplace_back();
    const std::vector<double> emptyFrames = TimeFrames(kSideFrames, [&] {
      events.clear();
      window->PollEvents(events);
      presenter->ShowList(empty);
    });
    presenter->Detach(*engine);
    const std::vector<double> headless = TimeFrames(kSideFrames, [&] { engine->RunFrame(kStep); });

    state.counters["cpu_median_ms"] = Median(frames);
    state.counters["cpu_worst_ms"] = *std::max_element(frames.begin(), frames.end());
    state.counters["empty_median_ms"] = Median(emptyFrames);
    state.counters["headless_median_ms"] = Median(headless);
    state.counters["drawn_frames"] = drawn;
    state.counters["partial_frames"] = partial;
    state.counters["peak_rss_mb"] = PeakResidentMegabytes();
  }
}

// From the end of the loading scene's wait to the hub's first frame on screen: the frame that
// loads the hub, and every frame after it until one of the hub is shown. Wall time, since part
// of the work may run beside the main thread.
void BM_FirstHubFrameAfterLoading(benchmark::State& state) {
  WindowOptions options;
  options.width = 540;
  options.height = 960;
  options.vsync = false;
  std::string error;
  auto window = Window::Open(options, &error);
  if (!window)
    window = Window::Open(options, &error);
  if (!window) {
    state.SkipWithError(("no window: " + error).c_str());
    return;
  }
  auto presenter = WindowPresenter::Create(*window, &error);
  if (!presenter) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::vector<InputEvent> events;
  for (auto _ : state) {
    auto engine = SceneEngine({"Loading", false}, window->width(), window->height());
    presenter->Attach(*engine);
    using Clock = std::chrono::steady_clock;
    double waitEndMs = -1, cpuStart = 0;
    const Clock::time_point runStart = Clock::now();
    Clock::time_point frameStart = runStart;
    bool hubShown = false;
    for (int frame = 0; frame < 600 && !hubShown; ++frame) {
      frameStart = Clock::now();
      const double cpuBefore = CpuMilliseconds();
      const bool waitOver = engine->time().realtime + kStep >= 3.0;
      events.clear();
      window->PollEvents(events);
      engine->RunFrame(frame == 0 ? 0 : kStep);
      const bool shown = presenter->Show();
      if (waitOver && waitEndMs < 0) {
        waitEndMs = std::chrono::duration<double, std::milli>(frameStart - runStart).count();
        cpuStart = cpuBefore;
      }
      hubShown = shown && SceneManager::activeSceneName() == "GameMain" && waitEndMs >= 0 &&
                 engine->time().realtime > 3.0 + 1.5 * kStep;
    }
    const double endMs = std::chrono::duration<double, std::milli>(Clock::now() - runStart).count();
    state.counters["first_hub_frame_ms"] = hubShown ? endMs - waitEndMs : -1;
    state.counters["first_hub_frame_cpu_ms"] = CpuMilliseconds() - cpuStart;
    presenter->Detach(*engine);
  }
}
BENCHMARK(BM_FirstHubFrameAfterLoading)->Iterations(1)->Unit(benchmark::kMillisecond);

constexpr SceneCase kHub{"GameMain", false};
constexpr SceneCase kPartyMenu{"menu", false};
constexpr SceneCase kCarRace{"RaceMap1", true};
constexpr SceneCase kHumanRace{"lvl 1", true};
// Four 3D figures on their cards, revealed, dancing and sulking.
constexpr SceneCase kTournamentTable{"TournamentScene", false};

#define SG_WINDOW_CASE(name, scene, w, h)                          \
  BENCHMARK_CAPTURE(BM_WindowFrame, name##_##w##x##h, scene, w, h) \
      ->Iterations(1)                                              \
      ->Unit(benchmark::kMillisecond)

SG_WINDOW_CASE(hub, kHub, 960, 540);
SG_WINDOW_CASE(hub, kHub, 540, 960);
SG_WINDOW_CASE(party_menu, kPartyMenu, 960, 540);
SG_WINDOW_CASE(party_menu, kPartyMenu, 540, 960);
SG_WINDOW_CASE(car_race, kCarRace, 960, 540);
SG_WINDOW_CASE(car_race, kCarRace, 540, 960);
SG_WINDOW_CASE(human_race, kHumanRace, 960, 540);
SG_WINDOW_CASE(human_race, kHumanRace, 540, 960);
SG_WINDOW_CASE(tournament_table, kTournamentTable, 960, 540);

}  // namespace
}  // namespace sg
