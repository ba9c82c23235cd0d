#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>

#include "bench/support/whole_party_match.h"

namespace sg::bench {

// How a series of whole matches counts its winners.
enum class WinCount {
  kOne,         // the match's winner (or a draw)
  kEveryShare,  // every colour level on top
};

// Plays `match` once for every seed 1..seeds per iteration and reports the match length, the
// simulated seconds per wall second, the longest match, the share inside Box2D and the wins per
// colour.
inline void RunSeedSeries(benchmark::State& state, WholeMatch match, int seeds, WinCount count) {
  MatchCost total;
  std::array<int, 5> wins{};  // red, blue, green, yellow, draws
  int matches = 0;
  double longest = 0;
  for (auto _ : state) {
    double wall = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
      match.seed = uint64_t(seed);
      const MatchCost cost = RunWholeMatch(match);
      wall += cost.wall;
      total.simulated += cost.simulated;
      total.wall += cost.wall;
      total.box2d += cost.box2d;
      longest = std::max(longest, cost.simulated);
      if (count == WinCount::kEveryShare) {
        for (int slot = 0; slot < 4; ++slot)
          wins[size_t(slot)] += cost.winners[size_t(slot)] ? 1 : 0;
        wins[4] += cost.winner < 0 ? 1 : 0;
      } else {
        ++wins[cost.winner >= 0 ? size_t(cost.winner) : 4];
      }
      ++matches;
    }
    state.SetIterationTime(wall);
  }
  state.counters["match_s"] = total.simulated / matches;
  state.counters["longest_s"] = longest;
  state.counters["sim_s_per_wall_s"] = total.simulated / total.wall;
  state.counters["box2d_share_pct"] = 100 * total.box2d / total.wall;
  const int rounds = int(state.iterations());
  state.counters["wins_red"] = double(wins[0]) / rounds;
  state.counters["wins_blue"] = double(wins[1]) / rounds;
  state.counters["wins_green"] = double(wins[2]) / rounds;
  state.counters["wins_yellow"] = double(wins[3]) / rounds;
  state.counters["draws"] = double(wins[4]) / rounds;
}

}  // namespace sg::bench
