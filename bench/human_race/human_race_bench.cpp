// Eight-runner Human race levels, headless at 60 frames per second with every runner on the bots'
// logic: how many simulated seconds one wall second buys, and how the frame time splits between
// Bullet (its step, and the queries: rays and the capsule mover's sweeps) and our own code.
//   BM_HumanRaceLevel   the whole race, its winner's celebration and a moment of the game-over
//                       panel;
//   BM_HumanRaceOpening the first ten seconds, while all eight runners are on the course (the
//                       busiest part of a race: nobody is out yet).
// Only Bullet's own calls count as Bullet's: the candidate loops of rays and sweeps and the
// mover's passes are ours, even though they run inside a query (see PhysicsStats).
// "ours_per_bullet_step" is the time outside Bullet divided by the time of Bullet's step;
// "animation_share" is the part of the frame time spent sampling the runners' animators.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "games/human_race/character_movement.h"
#include "games/human_race/human_race_game.h"
#include "games/human_race/place_manager.h"
#include "platform/core/game_object.h"
#include "platform/engine/engine.h"
#include "platform/graphics/animator.h"
#include "platform/log/log.h"
#include "platform/physics3d/physics_world.h"

namespace sg {
namespace {

constexpr double kFrame = 1.0 / 60.0;

struct LevelCost {
  double wall = 0;
  double simulated = 0;
  double bullet = 0;
  double bulletStep = 0;
  double animation = 0;
  int frames = 0;
  int runnersAtEnd = 0;
};

// Runs `level` until `seconds` of game time, or (seconds <= 0) until shortly after the winner.
LevelCost RunLevel(int level, double seconds) {
  EngineConfig config;
  config.scenes = HumanRaceScenes();
  Engine engine(std::move(config));
  engine.autopilot = true;
  engine.LoadSceneNow(engine.BuildIndexOf("lvl " + std::to_string(level)));
  auto& world = engine.System<physics3d::PhysicsWorld>();
  world.ResetStats();
  Animator::stats() = {};
  LevelCost cost;
  int framesAfterWin = 0;
  const auto start = std::chrono::steady_clock::now();
  while (seconds > 0 ? engine.time().time < seconds
                     : framesAfterWin < 300 && engine.time().time < 300) {
    engine.RunFrame(kFrame);
    ++cost.frames;
    if (PlaceManager::instance && PlaceManager::instance->winnerFound())
      ++framesAfterWin;
  }
  cost.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  cost.simulated = engine.time().time;
  cost.bullet = world.stats().bulletSeconds;
  cost.bulletStep = world.stats().stepSeconds;
  cost.animation = Animator::stats().seconds;
  cost.runnersAtEnd = int(GameObject::FindObjectsOfType<CharacterMovement>().size());
  return cost;
}

void Report(benchmark::State& state, const LevelCost& total) {
  const double iterations = double(state.iterations());
  const double ours = total.wall - total.bullet;
  state.counters["sim_s_per_wall_s"] = total.wall > 0 ? total.simulated / total.wall : 0;
  state.counters["us_per_frame"] = 1e6 * total.wall / std::max(1, total.frames);
  state.counters["bullet_step_share"] = total.wall > 0 ? total.bulletStep / total.wall : 0;
  state.counters["bullet_query_share"] =
      total.wall > 0 ? (total.bullet - total.bulletStep) / total.wall : 0;
  state.counters["animation_share"] = total.wall > 0 ? total.animation / total.wall : 0;
  state.counters["ours_per_bullet_step"] = total.bulletStep > 0 ? ours / total.bulletStep : 0;
  state.counters["race_s"] = total.simulated / iterations;
  state.counters["runners_at_end"] = total.runnersAtEnd / iterations;
}

void Measure(benchmark::State& state, double seconds) {
  Log::SetStderr(false);  // the desktop ad networks log every request
  LevelCost total;
  for (auto _ : state) {
    const LevelCost cost = RunLevel(int(state.range(0)), seconds);
    state.SetIterationTime(cost.wall);
    total.wall += cost.wall;
    total.simulated += cost.simulated;
    total.bullet += cost.bullet;
    total.bulletStep += cost.bulletStep;
    total.animation += cost.animation;
    total.frames += cost.frames;
    total.runnersAtEnd += cost.runnersAtEnd;
  }
  Report(state, total);
}

void BM_HumanRaceLevel(benchmark::State& state) {
  Measure(state, 0);
}
BENCHMARK(BM_HumanRaceLevel)
    ->ArgName("level")
    ->Arg(1)
    ->Arg(7)
    ->Arg(10)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_HumanRaceOpening(benchmark::State& state) {
  Measure(state, 10);
}
BENCHMARK(BM_HumanRaceOpening)
    ->ArgName("level")
    ->Arg(1)
    ->Arg(7)
    ->Arg(10)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sg
