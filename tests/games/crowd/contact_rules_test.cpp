/*
 * Checks the crowd game's rules on plain group data, with no scene or engine running. For a touch,
 * Decide picks the outcome from who touches, whether it is ready and the two group sizes, and
 * MoveCounts then applies that outcome to the same groups. The ranking tests sort hand-made groups
 * and compare the order of names, and the last test pins the edge of the spawn limit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/crowd/crowd_rules.h"

namespace sg {
namespace {

using crowd_rules::ContactOutcome;
using crowd_rules::Toucher;

// Without a name the group is called after its id, so id 2 gives "G2"; the ranking test passes
// names to make the expected order readable.
GroupRef Group(int id, int count, std::string name = {}) {
  auto g = std::make_shared<GroupData>();
  g->groupId = id;
  g->GroupCount = count;
  g->LeaderName = name.empty() ? "G" + std::to_string(id) : name;
  return g;
}

// Three groups: the player's (0) and two computer groups, with the counts each row gives; a
// touch by a member of `mine` on a follower of `theirs` (-1: a free follower).
TEST(CrowdContactRules, ATouchRecruitsStealsOrEliminatesByTheGroupsSizes) {
  struct Case {
    const char* what;
    Toucher who;
    // False blocks any outcome, even for a free follower: a leader in its first seconds or a
    // follower that has just joined.
    bool ready;
    int counts[3];
    int mine, theirs;
    ContactOutcome outcome;
    int after[3];  // the counts afterwards
  };
  const Toucher P = Toucher::kPlayerLeader, L = Toucher::kComputerLeader, F = Toucher::kFollower;
  // A steal needs a strictly larger group and moves one follower: 3 against 1 becomes 4 against 0,
  // while 2 against 2 stays. An empty group's leader is where the kinds differ: the player is out
  // even when the other group is empty too, a computer leader goes out against a bigger group but
  // not an empty one, and a plain follower eliminates nobody.
  const Case cases[] = {
      {"player recruits a free one",
       P,
       true,
       {0, 2, 2},
       0,
       -1,
       ContactOutcome::kRecruit,
       {1, 2, 2}},
      {"player steals from a smaller group",
       P,
       true,
       {3, 1, 0},
       0,
       1,
       ContactOutcome::kSteal,
       {4, 0, 0}},
      {"player of equal size: nothing",
       P,
       true,
       {2, 2, 0},
       0,
       1,
       ContactOutcome::kNothing,
       {2, 2, 0}},
      {"player smaller but not empty: nothing",
       P,
       true,
       {1, 4, 0},
       0,
       1,
       ContactOutcome::kNothing,
       {1, 4, 0}},
      {"an empty player touching a bigger group is out",
       P,
       true,
       {0, 3, 0},
       0,
       1,
       ContactOutcome::kPlayerEliminated,
       {0, 3, 0}},
      {"an empty player touching an empty group is out too",
       P,
       true,
       {0, 0, 0},
       0,
       1,
       ContactOutcome::kPlayerEliminated,
       {0, 0, 0}},
      {"player touching its own follower",
       P,
       true,
       {0, 1, 0},
       0,
       0,
       ContactOutcome::kNothing,
       {0, 1, 0}},
      {"leader in its first seconds: nothing",
       L,
       false,
       {0, 0, 0},
       1,
       -1,
       ContactOutcome::kNothing,
       {0, 0, 0}},
      {"leader recruits a free one",
       L,
       true,
       {0, 0, 0},
       1,
       -1,
       ContactOutcome::kRecruit,
       {0, 1, 0}},
      {"leader steals from the player",
       L,
       true,
       {1, 3, 0},
       1,
       0,
       ContactOutcome::kSteal,
       {0, 4, 0}},
      {"empty leader touching a bigger group is out",
       L,
       true,
       {2, 0, 0},
       1,
       0,
       ContactOutcome::kLeaderEliminated,
       {2, 0, 0}},
      {"empty leader touching an empty group: nothing",
       L,
       true,
       {0, 0, 0},
       1,
       2,
       ContactOutcome::kNothing,
       {0, 0, 0}},
      {"leader of equal size: nothing",
       L,
       true,
       {0, 2, 2},
       1,
       2,
       ContactOutcome::kNothing,
       {0, 2, 2}},
      {"follower recruits a free one",
       F,
       true,
       {0, 1, 0},
       1,
       -1,
       ContactOutcome::kRecruit,
       {0, 2, 0}},
      {"follower steals from a smaller group",
       F,
       true,
       {0, 3, 2},
       1,
       2,
       ContactOutcome::kSteal,
       {0, 4, 1}},
      {"follower just joined: nothing",
       F,
       false,
       {0, 3, 2},
       1,
       2,
       ContactOutcome::kNothing,
       {0, 3, 2}},
      {"follower touching a bigger group: nothing, never eliminated",
       F,
       true,
       {5, 0, 0},
       1,
       0,
       ContactOutcome::kNothing,
       {5, 0, 0}},
  };
  for (const Case& c : cases) {
    // Built anew for each row, because MoveCounts changes the counts. The vector also owns the
    // groups that the reference and the raw pointer below refer to.
    const std::vector<GroupRef> groups = {Group(0, c.counts[0]), Group(1, c.counts[1]),
                                          Group(2, c.counts[2])};
    GroupData& mine = *groups[size_t(c.mine)];
    // Null stands for a free follower. When both indexes are equal, as in the row with the
    // player's own follower, this is the same object as `mine`.
    GroupData* theirs = c.theirs < 0 ? nullptr : groups[size_t(c.theirs)].get();
    // Decide must see the sizes from before the touch, so it runs ahead of MoveCounts.
    const ContactOutcome outcome = crowd_rules::Decide(c.who, c.ready, mine, theirs);
    EXPECT_EQ(outcome, c.outcome) << c.what;
    // Called for every outcome, since nothing and the eliminations must leave the counts alone. A
    // recruit adds one to `mine` with no group to take from; a steal also takes one from `theirs`.
    crowd_rules::MoveCounts(outcome, mine, theirs);
    // Checking all three groups also catches a change to the one that took no part.
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(groups[size_t(i)]->GroupCount, c.after[i]) << c.what << ", group " << i;
  }
}

// Reduces a ranking to its names, so one comparison covers both the order and who is left out.
std::vector<std::string> Names(const std::vector<GroupRef>& groups) {
  std::vector<std::string> out;
  for (const GroupRef& g : groups)
    out.push_back(g->LeaderName);
  return out;
}

// Largest first; among equals the group later in the list first, so the player (index 0) is
// last among equals. The final table keeps eliminated groups and their negative counts; the
// live ranking leaves them out.
TEST(CrowdRankings, LargestFirstWithLaterGroupsAheadAmongEquals) {
  // The 5 leads, then the three groups with 3 from the back of the list: index 4, 2 and 0, giving
  // d, b, me. After them come e with 0 and c with -1.
  std::vector<GroupRef> groups = {Group(0, 3, "me"), Group(1, 5, "a"), Group(2, 3, "b"),
                                  Group(3, -1, "c"), Group(4, 3, "d"), Group(5, 0, "e")};
  groups[3]->isDead = true;
  groups[5]->isDead = true;
  EXPECT_EQ(Names(crowd_rules::FinalRankings(groups)),
            (std::vector<std::string>{"a", "d", "b", "me", "e", "c"}));
  // The live table is the same order with the two dead groups, e and c, taken out.
  EXPECT_EQ(Names(crowd_rules::LiveRankings(groups)),
            (std::vector<std::string>{"a", "d", "b", "me"}));
  EXPECT_TRUE(crowd_rules::FinalRankings({}).empty());
}

// Spawning stops once the total is past the limit, not at it.
TEST(CrowdRankings, SpawningIsAllowedUpToTheLimitItself) {
  EXPECT_TRUE(crowd_rules::MaySpawn(15, 0));
  // At 15 of 15 one more may still appear, so the total can reach 16 before the next test refuses.
  EXPECT_TRUE(crowd_rules::MaySpawn(15, 15));
  EXPECT_FALSE(crowd_rules::MaySpawn(15, 16));
  EXPECT_FALSE(crowd_rules::MaySpawn(0, 1));
}

}  // namespace
}  // namespace sg
