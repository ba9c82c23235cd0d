// Whole rugby matches ("InGame"), headless at 60 frames per second with the player's runner on
// the autopilot: how many simulated seconds one wall second buys, and the share of it inside
// Bullet (its step, and the queries) and Detour (the bots steer themselves, so it should be
// nothing), over twenty seeds with each side's wins. The scene's build is measured apart
// ("build_ms"). The second benchmark plays twenty seeds with the player idle (the bots alone)
// and counts each side's wins.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "games/rugby/glq_game_manager.h"
#include "games/rugby/glq_menu.h"
#include "games/rugby/level_completet.h"
#include "games/rugby/rugby_game.h"
#include "platform/core/game_object.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/nav/nav_system.h"
#include "platform/physics3d/physics_world.h"

namespace sg {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kLimit = 120;  // simulated seconds, should a match never end

struct MatchCost {
  double wall = 0;
  double build = 0;
  double simulated = 0;
  double bullet = 0;
  double bulletStep = 0;
  double detour = 0;
  int frames = 0;
  int blue = 0;
  int red = 0;
};

MatchCost RunMatch(uint64_t seed, bool autopilot) {
  EngineConfig config;
  config.seed = seed;
  config.scenes = RugbyScenes();
  Engine engine(std::move(config));
  engine.autopilot = autopilot;
  MatchCost cost;
  const auto built = std::chrono::steady_clock::now();
  engine.LoadSceneNow(0);
  cost.build = std::chrono::duration<double>(std::chrono::steady_clock::now() - built).count();
  engine.RunFrame(kFrame);
  if (!autopilot)
    GameObject::FindObjectOfType<GLQMenu>()->PlayButtonPressed();
  // Looked up once: a search of the scene every frame would cost more than the match.
  const std::vector<LevelCompletet*> screens = GameObject::FindObjectsOfType<LevelCompletet>(true);
  const Ref<LevelCompletet> result = screens.empty() ? nullptr : screens.front();
  auto& physics = engine.System<physics3d::PhysicsWorld>();
  auto& nav = engine.System<NavSystem>();
  physics.ResetStats();
  const NavStats navBefore = nav.stats();
  const auto start = std::chrono::steady_clock::now();
  while (!(result && result->done()) && engine.time().realtime < kLimit) {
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
  if (const GLQGameManager* manager = GLQGameManager::instance.get()) {
    cost.blue = manager->teamAScore > manager->teamBScore ? 1 : 0;
    cost.red = manager->teamBScore > manager->teamAScore ? 1 : 0;
  }
  return cost;
}

void Report(benchmark::State& state, const MatchCost& total, int matches) {
  const double wall = total.wall > 0 ? total.wall : 1;
  state.counters["sim_s_per_wall_s"] = total.simulated / wall;
  state.counters["us_per_frame"] = 1e6 * total.wall / std::max(1, total.frames);
  state.counters["bullet_step_share"] = total.bulletStep / wall;
  state.counters["bullet_query_share"] = (total.bullet - total.bulletStep) / wall;
  state.counters["detour_share"] = total.detour / wall;
  state.counters["build_ms"] = 1e3 * total.build / std::max(1, matches);
  state.counters["match_s"] = total.simulated / std::max(1, matches);
  state.counters["blue_wins"] = total.blue;
  state.counters["red_wins"] = total.red;
}

void Add(MatchCost& total, const MatchCost& cost) {
  total.wall += cost.wall;
  total.build += cost.build;
  total.simulated += cost.simulated;
  total.bullet += cost.bullet;
  total.bulletStep += cost.bulletStep;
  total.detour += cost.detour;
  total.frames += cost.frames;
  total.blue += cost.blue;
  total.red += cost.red;
}

void BM_RugbyMatch(benchmark::State& state) {
  Log::SetStderr(false);
  RegisterRugby();
  MatchCost total;
  uint64_t seed = 1;
  int matches = 0;
  for (auto _ : state) {
    const MatchCost cost = RunMatch(seed++, true);
    state.SetIterationTime(cost.wall);
    Add(total, cost);
    ++matches;
  }
  Report(state, total, matches);
}
BENCHMARK(BM_RugbyMatch)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

// Twenty seeds of the bots alone: the wins of each side (draws count for neither).
void BM_RugbyBotsOverTwentySeeds(benchmark::State& state) {
  Log::SetStderr(false);
  RegisterRugby();
  MatchCost total;
  for (auto _ : state) {
    for (uint64_t seed = 1; seed <= 20; ++seed)
      Add(total, RunMatch(seed, false));
    state.SetIterationTime(total.wall);
  }
  Report(state, total, 20);
}
BENCHMARK(BM_RugbyBotsOverTwentySeeds)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sg
