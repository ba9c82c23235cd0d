#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/crowd/crowd_contacts.h"
#include "games/crowd/game_timer.h"
#include "games/crowd/indicator.h"
#include "games/crowd/leader.h"
#include "games/crowd/ui_manager.h"
#include "platform/prefs/pref_store.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"
#include "shell/routing.h"
#include "shell/service.h"
#include "tests/games/crowd/crowd_match.h"

namespace sg {
namespace {

using testing::CrowdMatchTest;

// A total left over from an earlier visit does not keep the new city empty: the manager starts
// its count afresh when it wakes, and the spawners then stop just past the limit (two schedules
// can both pass the test in one frame).
TEST_F(CrowdMatchTest, TheFollowerTotalStartsAfreshAndStopsJustPastTheLimit) {
  Follower::TotalFollowersCount = 500;
  Open();
  EXPECT_EQ(Follower::TotalFollowersCount, 0);
  Play();
  const int limit = Manager().globalFollowerLimit;
  EXPECT_EQ(Follower::TotalFollowersCount, Manager().startingPeopleCount);
  RunSeconds(30);
  EXPECT_GT(Follower::TotalFollowersCount, limit);
  EXPECT_LE(Follower::TotalFollowersCount, limit + 2);
  EXPECT_EQ(int(Followers().size()), Follower::TotalFollowersCount);
}

// The leader's trigger meets a follower put at its feet: a free one joins the player's group
// (the counts move, the follower follows the leader), and touching it again changes nothing.
TEST_F(CrowdMatchTest, ThePlayersLeaderRecruitsTheFollowerItWalksInto) {
  Open();
  Play();
  Follower* f = FreeFollower();
  ASSERT_NE(f, nullptr);
  Put(*f, Player().transform().position() + Player().transform().forward() * 1.5f);
  Frames(20);
  EXPECT_EQ(f->data, Manager().groups[0]);
  EXPECT_TRUE(f->isFollowingLeader);
  EXPECT_EQ(f->target.get(), &Player());
  EXPECT_EQ(Manager().groups[0]->GroupCount, 1);
  EXPECT_EQ(Members()[0], 1);
  EXPECT_EQ(f->gameObject().layer(), Manager().groups[0]->PhysicsLayerID);
}

// An empty player touching a rival's follower is out at once: one killed-by panel naming the
// rival, one advert, one result line; the clock running out a moment later ends nothing more.
TEST_F(CrowdMatchTest, AnEmptyPlayerTouchingARivalEndsTheMatchOnce) {
  Open();
  Play();
  Follower* f = FreeFollower();
  ASSERT_NE(f, nullptr);
  const GroupRef rival = Manager().groups[3];
  ASSERT_EQ(crowd_contacts::Touch(crowd_rules::Toucher::kComputerLeader, true, rival, *f),
            crowd_rules::ContactOutcome::kRecruit);
  ASSERT_EQ(Manager().groups[0]->GroupCount, 0);
  crowd_contacts::Touch(crowd_rules::Toucher::kPlayerLeader, true, Manager().groups[0], *f);
  // A second touch in the same step, and then the clock: the match is already over.
  crowd_contacts::Touch(crowd_rules::Toucher::kPlayerLeader, true, Manager().groups[0], *f);
  Manager().StopGameByTimeOut();
  RunSeconds(2);
  EXPECT_TRUE(CrowdManager::matchEnded);
  EXPECT_FALSE(CrowdManager::matchStarted);
  EXPECT_TRUE(Manager().groups[0]->isDead);
  EXPECT_EQ(PlayerController::killedBy, rival->LeaderName);
  EXPECT_EQ(host().CountOf("show_Inter_Ad"), 1);
  const UIManager& ui = *Manager().uiManager;
  EXPECT_TRUE(ui.Showing(ui.killedByPanel));
  EXPECT_FALSE(ui.Showing(ui.timeOutPanel));
  EXPECT_FALSE(ui.Showing(ui.ingamePanel));
  // Once over, contacts change nothing.
  Follower* other = FreeFollower();
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(crowd_contacts::Touch(crowd_rules::Toucher::kComputerLeader, true, rival, *other),
            crowd_rules::ContactOutcome::kNothing);
}

// An empty computer leader touching a bigger group is eliminated: its marker and leader go, the
// other group counts a kill, and once it is the last rival standing against the player... the
// match ends at the next ranking check with the final table, eliminated groups included.
TEST_F(CrowdMatchTest, WhenOneGroupIsLeftTheMatchEndsWithTheFinalTable) {
  Open();
  Play();
  const std::vector<GroupRef>& groups = Manager().groups;
  // The player takes a follower; every computer group then runs into it empty-handed.
  Follower* f = FreeFollower();
  ASSERT_NE(f, nullptr);
  crowd_contacts::Touch(crowd_rules::Toucher::kPlayerLeader, true, groups[0], *f);
  for (size_t i = 1; i < groups.size(); ++i) {
    EXPECT_EQ(crowd_contacts::Touch(crowd_rules::Toucher::kComputerLeader, true, groups[i], *f),
              crowd_rules::ContactOutcome::kLeaderEliminated);
    EXPECT_TRUE(groups[i]->isDead);
    EXPECT_FALSE(groups[i]->groupLeader->activeSelf());
    ASSERT_TRUE(groups[i]->indicatorInstance);
    EXPECT_FALSE(groups[i]->indicatorInstance->gameObject().activeSelf()) << "its marker";
  }
  EXPECT_EQ(groups[0]->KillCount, int(groups.size()) - 1);
  EXPECT_FALSE(CrowdManager::matchEnded);  // not before the next check
  RunSeconds(1.5);
  EXPECT_TRUE(CrowdManager::matchEnded);
  EXPECT_EQ(host().CountOf("show_Inter_Ad"), 1);
  const UIManager& ui = *Manager().uiManager;
  EXPECT_TRUE(ui.Showing(ui.timeOutPanel));
  const std::vector<ResultEntry> outcome = Manager().Outcome();
  ASSERT_EQ(outcome.size(), groups.size());
  EXPECT_EQ(outcome[0].name, groups[0]->LeaderName);
  EXPECT_EQ(outcome[0].place, 1);
}

// The clock ends the match once, with the time-out panel (a short clock, so the test is
// quick); the player's leader has stopped, the computer leaders stand still and the followers
// stop following.
TEST_F(CrowdMatchTest, TheClockEndsTheMatchOnceAndEveryoneStops) {
  Open();
  Play();
  GameTimer* timer = GameObject::FindObjectOfType<GameTimer>();
  ASSERT_NE(timer, nullptr);
  timer->targetTime = 4;
  RunSeconds(3);
  EXPECT_FALSE(CrowdManager::matchEnded);
  RunSeconds(1.5);
  EXPECT_TRUE(CrowdManager::matchEnded);
  EXPECT_EQ(timer->timeText->text, "T-UP!");
  EXPECT_EQ(host().CountOf("show_Inter_Ad"), 1);
  const UIManager& ui = *Manager().uiManager;
  EXPECT_TRUE(ui.Showing(ui.timeOutPanel));
  const Vec3 at = Player().transform().position();
  RunSeconds(1);
  EXPECT_LT(Vec3::Distance(at, Player().transform().position()), 0.01f);
  EXPECT_EQ(host().CountOf("show_Inter_Ad"), 1);
  for (Leader* leader : GameObject::FindObjectsOfType<Leader>())
    EXPECT_EQ(leader->agent->speed, 0);
  for (Follower* f : Followers())
    EXPECT_FALSE(f->isFollowingLeader);
}

// A whole match on the autopilot: at every half second each group's count is the number of
// followers it has, no follower is counted twice, and the match ends.
TEST_F(CrowdMatchTest, FollowerCountsMatchTheFollowersThroughoutAMatch) {
  engine().autopilot = true;
  Open();
  RunSeconds(1.2);
  ASSERT_TRUE(CrowdManager::matchStarted);
  int checks = 0;
  while (!CrowdManager::matchEnded && Time::time() < 70) {
    RunSeconds(0.5);
    const std::map<int, int> members = Members();
    int owned = 0;
    for (const GroupRef& g : Manager().groups) {
      const auto it = members.find(g->groupId);
      const int n = it == members.end() ? 0 : it->second;
      EXPECT_EQ(g->GroupCount, n) << g->LeaderName << " at " << Time::time();
      owned += n;
    }
    int free = 0;
    for (Follower* f : Followers())
      free += f->data ? 0 : 1;
    EXPECT_EQ(owned + free, Follower::TotalFollowersCount);
    ++checks;
  }
  EXPECT_TRUE(CrowdManager::matchEnded);
  EXPECT_GT(checks, 1);
}

// Bonus followers (the video's two and a stored bonus) stand inside the player's leader when
// the match starts and join its group through the ordinary contact rule.
TEST_F(CrowdMatchTest, BonusFollowersJoinThePlayerAtTheStart) {
  PlayerPrefs::SetInt("followNum", 1);
  Open();
  ASSERT_TRUE(Service::instance);
  Service::instance->CallVideo(5);
  Service::instance->GetVideoCallback("True");  // the host's answer: watched to the end
  Frame();
  EXPECT_EQ(Manager().playerBonusFollowers, 2);
  Play();
  Frames(10);
  EXPECT_EQ(Manager().groups[0]->GroupCount, 3);
  EXPECT_EQ(Members()[0], 3);
}

// The back key leaves the crowd scene only while no match runs.
TEST_F(CrowdMatchTest, TheBackKeyQueryIsTrueOnlyOutsideTheMatch) {
  Open();
  const auto& notStarted = BackRouting::queries().crowdMatchNotStarted;
  ASSERT_TRUE(notStarted);
  EXPECT_TRUE(notStarted());
  Play();
  EXPECT_FALSE(notStarted());
}

}  // namespace
}  // namespace sg
