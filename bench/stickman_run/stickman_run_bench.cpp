// Whole stickman races headless, bots only (the human runner under the autopilot), twenty seeds
// on each course: simulated seconds per wall second, the share of frame time inside Box2D's own
// step, and how many races each colour won (the balance between the colours and their random
// start spots), and how many each start spot won, from the front one to the one at the back.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "bench/support/whole_party_match.h"
#include "party/framework/party_slots.h"

namespace sg {
namespace {

constexpr double kTimeLimit = 120;  // simulated seconds; the longest course takes about 50
constexpr int kSeeds = 20;

using bench::MatchCost;

// Each colour's start spot counted from the front (0) to the back (3), read off the runners'
// places on the start platform.
std::array<int, 4> StartSpots() {
  std::array<float, 4> x{};
  for (int slot = 0; slot < 4; ++slot) {
    const GameObject* runner = GameObject::Find(std::string(PartySlots::ParticipantName(slot)));
    x[size_t(slot)] = runner != nullptr ? runner->transform().position().x : 0;
  }
  std::array<int, 4> spots{};
  for (size_t a = 0; a < 4; ++a) {
    for (size_t b = 0; b < 4; ++b)
      spots[a] += x[b] > x[a] ? 1 : 0;
  }
  return spots;
}

void WholeRaces(benchmark::State& state, const std::string& scene) {
  MatchCost total;
  std::array<int, 5> wins{};      // red, blue, green, yellow, draws
  std::array<int, 4> spotWins{};  // front to back
  int matches = 0;
  for (auto _ : state) {
    double wall = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
      std::array<int, 4> spots{};
      const MatchCost cost = bench::RunWholeMatch(
          {.scene = scene, .seed = uint64_t(seed), .timeLimit = kTimeLimit, .atStart = [&spots] {
             spots = StartSpots();
           }});
      wall += cost.wall;
      total.simulated += cost.simulated;
      total.wall += cost.wall;
      total.box2d += cost.box2d;
      ++wins[cost.winner >= 0 ? size_t(cost.winner) : 4];
      if (cost.winner >= 0)
        ++spotWins[size_t(spots[size_t(cost.winner)])];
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
  const char* const spotNames[] = {"wins_spot_front", "wins_spot_2nd", "wins_spot_3rd",
                                   "wins_spot_back"};
  for (size_t spot = 0; spot < 4; ++spot)
    state.counters[spotNames[spot]] = double(spotWins[spot]) / rounds;
}

BENCHMARK_CAPTURE(WholeRaces, SampleScene, std::string("SampleScene"))
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeRaces, RunMap2, std::string("RunMap2"))
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeRaces, RunMap3, std::string("RunMap3"))
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeRaces, RunMap4, std::string("RunMap4"))
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sg
