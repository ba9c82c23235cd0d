// A level of the stairs shooter, headless at 60 frames per second with the climber on the
// autopilot: from the main menu through every enemy to the end of the run (the boss's death
// and the fade, or the climber's death), at levels 1, 5 and 12. It reports how many simulated
// seconds one wall second buys, and the share of the frame time inside Box2D's step (bullets,
// stairs, coins, falling guns) and inside Bullet (the tumbling ragdolls).
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <chrono>

#include "games/stairs_shooter/game_events_collection.h"
#include "games/stairs_shooter/stairs_shooter_game.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/physics2d/physics2d_world.h"
#include "platform/physics3d/physics_world.h"
#include "platform/prefs/pref_store.h"

namespace sg {
namespace {

constexpr double kFrame = 1.0 / 60.0;

struct LevelCost {
  double wall = 0;
  double simulated = 0;
  double box2d = 0;
  double bullet = 0;
  int frames = 0;
};

LevelCost RunLevel(int level, uint64_t seed) {
  EngineConfig config;
  config.seed = seed;
  config.scenes = StairsShooterScenes();
  Engine engine(std::move(config));
  engine.autopilot = true;
  PlayerPrefs::SetInt("CurrentLevel", level);
  engine.LoadSceneNow(0);
  Physics2DWorld& physics2d = engine.System<Physics2DWorld>();
  auto& physics3d = engine.System<physics3d::PhysicsWorld>();
  physics3d.ResetStats();
  LevelCost cost;
  int framesAfterEnd = 0;
  const auto start = std::chrono::steady_clock::now();
  // The run's end, then the fade and two seconds of the tumble (or of the game-over screen).
  while (framesAfterEnd < 150 && engine.time().time < 300) {
    const double fixedBefore = engine.time().fixedTime;
    engine.RunFrame(kFrame);
    ++cost.frames;
    if (engine.time().fixedTime > fixedBefore)
      cost.box2d += physics2d.world().GetProfile().step / 1000.0;
    auto* events = stairs::GameEventsCollection::instance.get();
    if (events != nullptr && events->finished)
      ++framesAfterEnd;
  }
  cost.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  cost.simulated = engine.time().time;
  cost.bullet = physics3d.stats().bulletSeconds;
  return cost;
}

void BM_StairsShooterLevel(benchmark::State& state) {
  Log::SetStderr(false);
  LevelCost total;
  uint64_t seed = 1;
  for (auto _ : state) {
    const LevelCost cost = RunLevel(int(state.range(0)), seed++);
    state.SetIterationTime(cost.wall);
    total.wall += cost.wall;
    total.simulated += cost.simulated;
    total.box2d += cost.box2d;
    total.bullet += cost.bullet;
    total.frames += cost.frames;
  }
  state.counters["sim_s_per_wall_s"] = total.wall > 0 ? total.simulated / total.wall : 0;
  state.counters["us_per_frame"] = 1e6 * total.wall / std::max(1, total.frames);
  state.counters["box2d_share"] = total.wall > 0 ? total.box2d / total.wall : 0;
  state.counters["bullet_share"] = total.wall > 0 ? total.bullet / total.wall : 0;
  state.counters["level_s"] = total.simulated / double(state.iterations());
}
BENCHMARK(BM_StairsShooterLevel)
    ->ArgName("level")
    ->Arg(1)
    ->Arg(5)
    ->Arg(12)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sg
