// Whole arena matches ("s1" .. "s6"), headless at 60 frames per second with the player on the
// bots' logic: how many simulated seconds one wall second buys on each arena, and the shares of
// the frame time inside Bullet (its step, and the queries) and Detour (the crowd's steps and
// the wander points' queries). A match is played to its end (the podium, the player out or the
// clock), and the bots that are left play on to the last one standing, as the arena does behind
// the continue panel.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <utility>

#include "games/arena_brawler/arena_brawler_game.h"
#include "games/arena_brawler/global.h"
#include "games/arena_brawler/w_character.h"
#include "platform/core/game_object.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/nav/nav_system.h"
#include "platform/physics3d/physics_world.h"
#include "platform/scene/scene_manager.h"

namespace sg {
namespace {

constexpr double kFrame = 1.0 / 60.0;

struct MatchCost {
  double wall = 0;
  double simulated = 0;
  double bullet = 0;
  double bulletStep = 0;
  double detour = 0;
  int frames = 0;
};

int Standing() {
  int n = 0;
  for (const WCharacter* c : GameObject::FindObjectsOfType<WCharacter>())
    n += c->out() ? 0 : 1;
  return n;
}

MatchCost RunMatch(const std::string& arena, uint64_t seed) {
  EngineConfig config;
  config.seed = seed;
  config.scenes = ArenaBrawlerScenes();
  Engine engine(std::move(config));
  RegisterArenaBrawler();
  engine.autopilot = true;
  engine.LoadSceneNow(engine.BuildIndexOf(arena));
  auto& physics = engine.System<physics3d::PhysicsWorld>();
  auto& nav = engine.System<NavSystem>();
  physics.ResetStats();
  const NavStats navBefore = nav.stats();
  MatchCost cost;
  const auto start = std::chrono::steady_clock::now();
  while (SceneManager::activeSceneName() == arena &&
         engine.time().realtime < Global::kMatchLimit + 1 &&
         !(Global::instance && Global::instance->ended() && Standing() <= 1)) {
    engine.RunFrame(kFrame);
    ++cost.frames;
  }
  cost.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  cost.simulated = cost.frames * kFrame;
  cost.bullet = physics.stats().bulletSeconds;
  cost.bulletStep = physics.stats().stepSeconds;
  const NavStats navAfter = nav.stats();
  cost.detour = (navAfter.stepSeconds - navBefore.stepSeconds) +
                (navAfter.querySeconds - navBefore.querySeconds);
  return cost;
}

void BM_ArenaMatch(benchmark::State& state) {
  Log::SetStderr(false);
  const std::string arena = "s" + std::to_string(state.range(0));
  MatchCost total;
  uint64_t seed = 1;
  for (auto _ : state) {
    const MatchCost cost = RunMatch(arena, seed++);
    state.SetIterationTime(cost.wall);
    total.wall += cost.wall;
    total.simulated += cost.simulated;
    total.bullet += cost.bullet;
    total.bulletStep += cost.bulletStep;
    total.detour += cost.detour;
    total.frames += cost.frames;
  }
  const double wall = total.wall > 0 ? total.wall : 1;
  state.counters["sim_s_per_wall_s"] = total.simulated / wall;
  state.counters["us_per_frame"] = 1e6 * total.wall / std::max(1, total.frames);
  state.counters["bullet_step_share"] = total.bulletStep / wall;
  state.counters["bullet_query_share"] = (total.bullet - total.bulletStep) / wall;
  state.counters["detour_share"] = total.detour / wall;
  state.counters["match_s"] = total.simulated / double(state.iterations());
}
BENCHMARK(BM_ArenaMatch)
    ->ArgName("arena")
    ->DenseRange(1, 6)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sg
