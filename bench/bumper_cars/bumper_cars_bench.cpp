// Whole bumper cars matches, headless, bots only (the red car under the autopilot), one seed per
// iteration. Reports how many simulated seconds run per wall second and which share of the
// frame time Box2D's own step takes (b2World's step profile, summed over the fixed steps).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "app/build_list/build_list.h"
#include "party/framework/party_match.h"
#include "platform/core/game_object.h"
#include "platform/engine/engine.h"
#include "platform/physics2d/physics2d_world.h"
#include "platform/prefs/pref_store.h"

namespace sg {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kTimeLimit = 600;  // simulated seconds

struct MatchCost {
  double simulated = 0;
  double wall = 0;
  double box2d = 0;
  int steps = 0;
};

MatchCost RunMatch(uint64_t seed) {
  EngineConfig config;
  config.seed = seed;
  config.scenes = AppBuildList();
  Engine engine(std::move(config));
  engine.autopilot = true;
  PlayerPrefs::SetInt("PlayerNumers", 1);
  engine.LoadSceneNow(engine.BuildIndexOf("Bumpercar"));
  engine.RunFrame(0);
  auto* match = GameObject::Find("Main Camera")->GetComponent<PartyMatch>();
  Physics2DWorld& physics = engine.System<Physics2DWorld>();

  MatchCost cost;
  while (!match->IsGameOver && cost.simulated < kTimeLimit) {
    const double fixedBefore = engine.time().fixedTime;
    const auto start = std::chrono::steady_clock::now();
    engine.RunFrame(kFrame);
    cost.wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cost.simulated += kFrame;
    if (engine.time().fixedTime > fixedBefore) {
      cost.box2d += physics.world().GetProfile().step / 1000.0;
      ++cost.steps;
    }
  }
  return cost;
}

void BM_WholeBumperMatch(benchmark::State& state) {
  MatchCost total;
  uint64_t seed = 1;
  for (auto _ : state) {
    const MatchCost cost = RunMatch(seed++);
    state.SetIterationTime(cost.wall);
    total.simulated += cost.simulated;
    total.wall += cost.wall;
    total.box2d += cost.box2d;
    total.steps += cost.steps;
  }
  state.counters["match_s"] = total.simulated / double(state.iterations());
  state.counters["sim_s_per_wall_s"] = total.simulated / total.wall;
  state.counters["box2d_share_pct"] = 100 * total.box2d / total.wall;
  state.counters["box2d_us_per_step"] = 1e6 * total.box2d / std::max(1, total.steps);
}

BENCHMARK(BM_WholeBumperMatch)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sg
