// Whole sumo matches headless, bots only (the human wrestler under the autopilot), one per seed:
// simulated seconds per wall second, the share of frame time inside Box2D's own step, and how
// many matches each colour won over the seeds (the balance between the four start spots).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <array>
#include <chrono>

#include "app/build_list/build_list.h"
#include "party/framework/party_match.h"
#include "platform/core/game_object.h"
#include "platform/engine/engine.h"
#include "platform/physics2d/physics2d_world.h"
#include "platform/prefs/pref_store.h"

namespace sg {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kTimeLimit = 120;  // simulated seconds; the ring is gone after 66
constexpr int kSeeds = 20;

struct MatchCost {
  double simulated = 0;
  double wall = 0;
  double box2d = 0;
  int winner = -1;  // slot, or -1 for a draw
};

MatchCost RunMatch(uint64_t seed) {
  EngineConfig config;
  config.seed = seed;
  config.scenes = AppBuildList();
  Engine engine(std::move(config));
  engine.autopilot = true;
  PlayerPrefs::SetInt("PlayerNumers", 1);
  engine.LoadSceneNow(engine.BuildIndexOf("Sumo"));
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
    if (engine.time().fixedTime > fixedBefore)
      cost.box2d += physics.world().GetProfile().step / 1000.0;
  }
  for (int slot = 0; slot < 4; ++slot) {
    if (match->result().winners[size_t(slot)])
      cost.winner = slot;
  }
  return cost;
}

void BM_WholeSumoMatches(benchmark::State& state) {
  MatchCost total;
  std::array<int, 5> wins{};  // red, blue, green, yellow, draws
  int matches = 0;
  for (auto _ : state) {
    double wall = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
      const MatchCost cost = RunMatch(uint64_t(seed));
      wall += cost.wall;
      total.simulated += cost.simulated;
      total.wall += cost.wall;
      total.box2d += cost.box2d;
      ++wins[cost.winner >= 0 ? size_t(cost.winner) : 4];
      ++matches;
    }
    state.SetIterationTime(wall);
  }
  state.counters["match_s"] = total.simulated / matches;
  state.counters["sim_s_per_wall_s"] = total.simulated / total.wall;
  state.counters["box2d_share_pct"] = 100 * total.box2d / total.wall;
  const int rounds = int(state.iterations());
  state.counters["wins_red"] = double(wins[0]) / rounds;
  state.counters["wins_blue"] = double(wins[1]) / rounds;
  state.counters["wins_green"] = double(wins[2]) / rounds;
  state.counters["wins_yellow"] = double(wins[3]) / rounds;
  state.counters["draws"] = double(wins[4]) / rounds;
}

BENCHMARK(BM_WholeSumoMatches)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sg
