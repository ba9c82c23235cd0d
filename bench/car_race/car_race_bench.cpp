// A whole car race on each track, headless: every car drives all three laps (a tournament race,
// the human car under the autopilot). Reports how many simulated seconds run per wall second and
// how the frame time splits: Box2D's step, Box2D's other work that the engine asks for (the
// contact update after each step, moving bodies, ray and box queries: Physics2DStats), and the
// rest, ours. "ours_per_box2d" is ours divided by the step.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "app/build_list/build_list.h"
#include "party/framework/party_match.h"
#include "party/minigames/car_race/tracks/race_tracks.h"
#include "platform/core/game_object.h"
#include "platform/engine/engine.h"
#include "platform/physics2d/physics2d_world.h"
#include "platform/prefs/pref_store.h"

namespace sg {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kTimeLimit = 300;  // simulated seconds

struct RaceCost {
  double simulated = 0;   // seconds of race
  double wall = 0;        // seconds spent in frames
  double box2d = 0;       // seconds inside b2World::Step
  double box2dOther = 0;  // seconds inside Box2D's other calls
  int steps = 0;
  int frames = 0;
};

RaceCost RunRace(const TrackData& track) {
  EngineConfig config;
  config.scenes = AppBuildList();
  Engine engine(std::move(config));
  engine.autopilot = true;
  PlayerPrefs::SetInt("PlayerNumers", 1);
  PlayerPrefs::SetInt("IsCups", 1);
  engine.LoadSceneNow(engine.BuildIndexOf(track.scene));
  engine.RunFrame(0);
  auto* match = GameObject::Find("Main Camera")->GetComponent<PartyMatch>();
  Physics2DWorld& physics = engine.System<Physics2DWorld>();
  physics.ResetStats();
  physics.SetMeasuring(true);

  RaceCost cost;
  while (!match->IsGameOver && cost.simulated < kTimeLimit) {
    const auto start = std::chrono::steady_clock::now();
    engine.RunFrame(kFrame);
    cost.wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cost.simulated += kFrame;
    ++cost.frames;
  }
  physics.SetMeasuring(false);
  cost.box2d = physics.stats().stepSeconds;
  cost.box2dOther = physics.stats().box2dSeconds - physics.stats().stepSeconds;
  cost.steps = int(physics.stats().steps);
  return cost;
}

void BM_WholeRace(benchmark::State& state) {
  const TrackData& track = RaceTracks()[size_t(state.range(0) - 1)];
  RaceCost total;
  for (auto _ : state) {
    const RaceCost cost = RunRace(track);
    state.SetIterationTime(cost.wall);
    total.simulated += cost.simulated;
    total.wall += cost.wall;
    total.box2d += cost.box2d;
    total.box2dOther += cost.box2dOther;
    total.steps += cost.steps;
    total.frames += cost.frames;
  }
  state.SetLabel(track.scene);
  state.counters["race_s"] = total.simulated / double(state.iterations());
  state.counters["sim_s_per_wall_s"] = total.simulated / total.wall;
  const double ours = total.wall - total.box2d - total.box2dOther;
  state.counters["box2d_share_pct"] = 100 * total.box2d / total.wall;
  state.counters["box2d_other_pct"] = 100 * total.box2dOther / total.wall;
  state.counters["box2d_us_per_step"] = 1e6 * total.box2d / std::max(1, total.steps);
  state.counters["us_per_frame"] = 1e6 * total.wall / std::max(1, total.frames);
  state.counters["ours_us_per_frame"] = 1e6 * ours / std::max(1, total.frames);
  state.counters["ours_per_box2d"] = total.box2d > 0 ? ours / total.box2d : 0;
}

BENCHMARK(BM_WholeRace)
    ->ArgName("track")
    ->DenseRange(1, 6)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sg
