#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "platform/engine/engine.h"
#include "platform/nav/nav_system.h"
#include "platform/physics3d/physics_world.h"

namespace sg::bench {

// What the frames of a whole headless match of a 3D game cost: wall and processor time (on a
// shared machine the wall clock also counts the time the thread waited for a core), simulated
// time, and the parts inside Bullet (its step, and its queries) and Detour.
struct WorldMatchCost {
  double wall = 0;
  double cpu = 0;
  double simulated = 0;
  double bullet = 0;
  double bulletStep = 0;
  double detour = 0;
  int frames = 0;

  WorldMatchCost& operator+=(const WorldMatchCost& o) {
    wall += o.wall;
    cpu += o.cpu;
    simulated += o.simulated;
    bullet += o.bullet;
    bulletStep += o.bulletStep;
    detour += o.detour;
    frames += o.frames;
    return *this;
  }
};

inline double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

// Runs the loaded scene at 60 frames per second until `ended()` or `limit` simulated seconds
// of the engine's clock, and measures those frames only (not the scene's build).
template <class Ended>
WorldMatchCost PlayWorldMatch(Engine& engine, Ended ended, double limit) {
  constexpr double kFrame = 1.0 / 60.0;
  auto& physics = engine.System<physics3d::PhysicsWorld>();
  auto& nav = engine.System<NavSystem>();
  physics.ResetStats();
  const NavStats navBefore = nav.stats();
  WorldMatchCost cost;
  const auto start = std::chrono::steady_clock::now();
  const double cpuStart = ThreadSeconds();
  while (!ended() && engine.time().realtime < limit) {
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
  return cost;
}

// The counters every 3D game's match benchmark reports, over `matches` matches.
inline void ReportWorldMatches(benchmark::State& state, const WorldMatchCost& total, int matches) {
  const double wall = total.wall > 0 ? total.wall : 1;
  state.counters["sim_s_per_wall_s"] = total.simulated / wall;
  state.counters["sim_s_per_cpu_s"] = total.simulated / (total.cpu > 0 ? total.cpu : 1);
  state.counters["us_per_frame"] = 1e6 * total.wall / std::max(1, total.frames);
  state.counters["bullet_step_share"] = total.bulletStep / wall;
  state.counters["bullet_query_share"] = (total.bullet - total.bulletStep) / wall;
  state.counters["detour_share"] = total.detour / wall;
  state.counters["match_s"] = total.simulated / std::max(1, matches);
}

}  // namespace sg::bench
