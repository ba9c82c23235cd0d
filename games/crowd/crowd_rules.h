#pragma once

#include <vector>

#include "games/crowd/group_data.h"

namespace sg::crowd_rules {

// Who starts a contact with a follower.
enum class Toucher { kPlayerLeader, kComputerLeader, kFollower };

enum class ContactOutcome {
  kNothing,
  kRecruit,           // a free follower joins the toucher's group
  kSteal,             // a follower of a smaller group changes over
  kPlayerEliminated,  // the player's empty group touched an equal or bigger one
  kLeaderEliminated,  // a computer group's empty leader touched a bigger one
};

// What a contact does. `ready` is the toucher's own condition: a computer leader has been out
// for 5 s, a follower follows and joined its group more than 1 s ago. `theirs` is null for a
// free follower.
ContactOutcome Decide(Toucher who, bool ready, const GroupData& mine, const GroupData* theirs);

// The counts a recruit or a steal moves: theirs -1 (a steal), mine +1.
void MoveCounts(ContactOutcome outcome, GroupData& mine, GroupData* theirs);

// Largest first; among equal counts the group later in `groups` comes first (so the player's
// group, index 0, is last among equals). Eliminated groups are kept.
std::vector<GroupRef> FinalRankings(const std::vector<GroupRef>& groups);
// The same order over the groups still alive.
std::vector<GroupRef> LiveRankings(const std::vector<GroupRef>& groups);

// Spawning stops only once the total exceeds the limit, so a spawn is allowed at the limit.
inline bool MaySpawn(int limit, int total) {
  return !(limit < total);
}

}  // namespace sg::crowd_rules
