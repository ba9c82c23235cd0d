// A whole eight-runner Human race level, headless at 60 frames per second with every runner on
// the bots' logic: how many simulated seconds one wall second buys, and how much of the frame
// time is spent inside Bullet (stepping and queries, the capsule mover's sweeps included) and in
// sampling the eight runners' animators.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "games/human_race/human_race_game.h"
#include "games/human_race/place_manager.h"
#include "platform/engine/engine.h"
#include "platform/graphics/animator.h"
#include "platform/log/log.h"
#include "platform/physics3d/physics_world.h"

namespace sg {
namespace {

void BM_HumanRaceLevel(benchmark::State& state) {
  Log::SetStderr(false);  // the desktop ad networks log every request
  const int level = int(state.range(0));
  double wall = 0, simulated = 0, bullet = 0, animation = 0;
  for (auto _ : state) {
    EngineConfig config;
    config.scenes = HumanRaceScenes();
    Engine engine(std::move(config));
    engine.autopilot = true;
    engine.LoadSceneNow(engine.BuildIndexOf("lvl " + std::to_string(level)));
    auto& world = engine.System<physics3d::PhysicsWorld>();
    world.ResetStats();
    Animator::stats() = {};
    const auto start = std::chrono::steady_clock::now();
    // The race, its winner's celebration and a moment of the game-over panel.
    int framesAfterWin = 0;
    while (framesAfterWin < 300 && engine.time().time < 300) {
      engine.RunFrame(1.0 / 60.0);
      if (PlaceManager::instance && PlaceManager::instance->winnerFound())
        ++framesAfterWin;
    }
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    simulated += engine.time().time;
    bullet += world.stats().bulletSeconds;
    animation += Animator::stats().seconds;
  }
  state.counters["sim_s_per_wall_s"] = wall > 0 ? simulated / wall : 0;
  state.counters["bullet_share"] = wall > 0 ? bullet / wall : 0;
  state.counters["animation_share"] = wall > 0 ? animation / wall : 0;
  state.counters["race_s"] = simulated / double(state.iterations());
}
BENCHMARK(BM_HumanRaceLevel)->Arg(1)->Arg(7)->Arg(10)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sg
