// Whole bots-only ninja matches, headless (one human under the autopilot, three bots, in a
// tournament so every place is scored). Reports simulated seconds per wall second, the share of
// the frame time inside Bullet (its steps and the sensors' sphere queries), the matches' length,
// the boxes opened per match and the wins of each colour over the seeds of the run (a time limit
// that finds several level counts a win for each of them).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>

#include "bench/support/whole_party_match.h"
#include "party/framework/party_slots.h"
#include "party/minigames/ninja/ninja_game_controller.h"
#include "platform/core/game_object.h"

namespace sg {
namespace {

constexpr double kTimeLimit = 120;  // simulated seconds; the game's own limit ends it by 91.2
constexpr int kDefaultSeeds = 20;

// The seeds of a run: twenty, or NINJA_BENCH_SEEDS of them (a profiler's short run).
int Seeds() {
  const char* text = std::getenv("NINJA_BENCH_SEEDS");
  const int n = text != nullptr ? std::atoi(text) : 0;
  return n > 0 ? n : kDefaultSeeds;
}

// Where a match is cut: at its end, or after NINJA_BENCH_SECONDS simulated seconds, so that two
// builds that play differently can be compared on like loads (the opening, all four ninjas in).
double TimeLimit() {
  const char* text = std::getenv("NINJA_BENCH_SECONDS");
  const double s = text != nullptr ? std::atof(text) : 0;
  return s > 0 ? s : kTimeLimit;
}

using bench::MatchCost;

void BM_WholeNinjaMatch(benchmark::State& state) {
  MatchCost total;
  std::array<int, 5> wins{};  // red, blue, green, yellow, draws
  double longest = 0;
  int timeLimited = 0;
  int boxes = 0;
  const int seeds = Seeds();
  uint64_t seed = 1;
  for (auto _ : state) {
    double wall = 0;
    for (int i = 0; i < seeds; ++i) {
      const MatchCost cost =
          bench::RunWholeMatch({.scene = "Ninja",
                                .seed = seed++,
                                .inTournament = true,
                                .timeLimit = TimeLimit(),
                                .atEnd = [&boxes] {
                                  if (auto* c = GameObject::FindObjectOfType<NinjaGameController>())
                                    boxes += c->boxesOpened;
                                }});
      wall += cost.wall;
      total.simulated += cost.simulated;
      total.wall += cost.wall;
      total.bullet += cost.bullet;
      total.bulletStep += cost.bulletStep;
      longest = std::max(longest, cost.simulated);
      timeLimited += cost.simulated > 90 ? 1 : 0;
      bool any = false;
      for (int slot = 0; slot < PartySlots::kCount; ++slot) {
        if (cost.winners[size_t(slot)]) {
          ++wins[size_t(slot)];
          any = true;
        }
      }
      wins[4] += any ? 0 : 1;
    }
    state.SetIterationTime(wall);
  }
  const double matches = double(state.iterations()) * seeds;
  state.counters["match_s"] = total.simulated / matches;
  state.counters["longest_s"] = longest;
  state.counters["time_limited"] = timeLimited;
  state.counters["boxes_opened_per_match"] = boxes / matches;
  state.counters["sim_s_per_wall_s"] = total.simulated / total.wall;
  state.counters["bullet_share_pct"] = 100 * total.bullet / total.wall;
  state.counters["bullet_step_share_pct"] = 100 * total.bulletStep / total.wall;
  state.counters["wins_red"] = wins[0];
  state.counters["wins_blue"] = wins[1];
  state.counters["wins_green"] = wins[2];
  state.counters["wins_yellow"] = wins[3];
  state.counters["draws"] = wins[4];
}

BENCHMARK(BM_WholeNinjaMatch)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sg
