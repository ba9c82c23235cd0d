#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "party/framework/match_result.h"

namespace sg {

// What a tournament race recorded by the time every runner was accounted for.
struct RunRecord {
  std::vector<std::string> finishers;  // `NamesWinner`: in finishing order
  std::vector<std::string> dead;       // `NamesLuser`: in death order
  std::vector<uint64_t> deathFrames;   // the frame of each death, beside `dead`
  std::string survivor;                // the first runner still alive, "" when none
};

// The result of a tournament race. The winner is the first finisher, else the survivor; it
// gets 3. The dead earn 0, 1, 2, 3 by death order and the finishers 3, 2, 1, 0 by finishing
// order, the winner's colour skipped. Runners that died in the same frame share the better of
// their points. With nobody finished and nobody left (the last ones died together) nobody wins:
// the draw banner.
class RunStandings {
 public:
  static MatchResult Tournament(const RunRecord& record);
  // Points of the k-th entry (0-based) of each list.
  static int DeadPoints(int index);
  static int FinisherPoints(int index);
};

}  // namespace sg
