#pragma once

#include <array>
#include <vector>

namespace sg {

// What happens after a table has added a match's points.
struct TournamentStep {
  bool final = false;  // the series is over: crown the leaders
  int storeCount = 0;  // else: "TournamentLevelCount" to store ...
  int nextGame = 0;    // ... and the game (2..5) whose scene to load
};

// The rules the two tournament tables follow, apart from their screens.
class TableRules {
 public:
  // The colour slots a four-colour table reveals, in order: every colour that took part. Green
  // sits out for exactly two humans without bots, yellow for two or three.
  static std::vector<int> RevealedSlots(int playerNumers, int needBot);

  // After the n-th match (n = stored "TournamentLevelCount" + 1) of a series of three, or five in
  // the big tournament. A count at or beyond the series' end gives the final result, so a table
  // never leaves the players without a way on.
  static TournamentStep StepAfterMatch(int n, bool bigTournament);
  static int SeriesLength(bool bigTournament) { return bigTournament ? 5 : 3; }

  // The slots among `candidates` whose total equals the highest of theirs: every tied leader.
  static std::vector<int> Leaders(const std::array<int, 4>& totals,
                                  const std::vector<int>& candidates);
};

}  // namespace sg
