// Whole crowd matches ("Gameplay"), headless at 60 frames per second with the player's leader on
// the autopilot: how many simulated seconds one wall second buys. The frame time is split into
// Bullet (its step, and the queries), Detour (the crowd's steps and the path queries) and our
// own code; the scene's build is measured apart ("build_ms").
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <utility>

#include "games/crowd/crowd_manager.h"
#include "games/crowd/follower.h"
#include "games/crowd/scenes/gameplay_scene.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/nav/nav_system.h"
#include "platform/physics3d/physics_world.h"

namespace sg {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// The thread's own processor time: on a shared machine the wall clock also counts the time the
// thread waited for a core.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}
constexpr double kLimit = 120;  // simulated seconds, should a match never end

struct MatchCost {
  double wall = 0;
  double cpu = 0;
  double build = 0;
  double simulated = 0;
  double bullet = 0;
  double bulletStep = 0;
  double detour = 0;
  int frames = 0;
  int followers = 0;
};

MatchCost RunMatch(uint64_t seed) {
  EngineConfig config;
  config.seed = seed;
  config.scenes = {{"Gameplay", [] { BuildGameplayScene(); }}};
  Engine engine(std::move(config));
  engine.autopilot = true;
  MatchCost cost;
  const auto built = std::chrono::steady_clock::now();
  engine.LoadSceneNow(0);
  cost.build = std::chrono::duration<double>(std::chrono::steady_clock::now() - built).count();
  auto& physics = engine.System<physics3d::PhysicsWorld>();
  auto& nav = engine.System<NavSystem>();
  physics.ResetStats();
  const NavStats navBefore = nav.stats();
  const auto start = std::chrono::steady_clock::now();
  const double cpuStart = ThreadSeconds();
  while (!CrowdManager::matchEnded && engine.time().realtime < kLimit) {
    engine.RunFrame(kFrame);
    ++cost.frames;
  }
  cost.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  cost.cpu = ThreadSeconds() - cpuStart;
  cost.simulated = cost.frames * kFrame;
  cost.bullet = physics.stats().bulletSeconds;
  cost.bulletStep = physics.stats().stepSeconds;
  const NavStats navAfter = nav.stats();
  cost.detour = (navAfter.stepSeconds - navBefore.stepSeconds) +
                (navAfter.querySeconds - navBefore.querySeconds);
  cost.followers = Follower::TotalFollowersCount;
  return cost;
}

void BM_CrowdMatch(benchmark::State& state) {
  Log::SetStderr(false);
  MatchCost total;
  uint64_t seed = 1;
  for (auto _ : state) {
    const MatchCost cost = RunMatch(seed++);
    state.SetIterationTime(cost.wall);
    total.wall += cost.wall;
    total.cpu += cost.cpu;
    total.build += cost.build;
    total.simulated += cost.simulated;
    total.bullet += cost.bullet;
    total.bulletStep += cost.bulletStep;
    total.detour += cost.detour;
    total.frames += cost.frames;
    total.followers += cost.followers;
  }
  const double n = double(state.iterations());
  const double wall = total.wall > 0 ? total.wall : 1;
  state.counters["sim_s_per_wall_s"] = total.simulated / wall;
  state.counters["sim_s_per_cpu_s"] = total.simulated / (total.cpu > 0 ? total.cpu : 1);
  state.counters["us_per_frame"] = 1e6 * total.wall / std::max(1, total.frames);
  state.counters["bullet_step_share"] = total.bulletStep / wall;
  state.counters["bullet_query_share"] = (total.bullet - total.bulletStep) / wall;
  state.counters["detour_share"] = total.detour / wall;
  state.counters["build_ms"] = 1e3 * total.build / n;
  state.counters["match_s"] = total.simulated / n;
  state.counters["followers"] = total.followers / n;
}
BENCHMARK(BM_CrowdMatch)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sg
