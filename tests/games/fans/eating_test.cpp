#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "games/fans/elimination_text_behaviour.h"
#include "games/fans/winner.h"
#include "platform/prefs/pref_store.h"
#include "platform/time/time.h"
#include "tests/games/fans/fans_match.h"

namespace sg {
namespace {

using testing::FansMatchTest;

// Who eats whom when two characters touch, with the fans each has beforehand.
TEST_F(FansMatchTest, TheCharacterWithMoreFansEatsAComputerCharacterWithFewer) {
  struct Case {
    const char* what;
    int eaterFans, victimFans;
    bool graceOver;
    bool eaten;
  };
  const Case cases[] = {
      {"more fans, after the first 11 s", 5, 3, true, true},
      {"more fans, but in the first 11 s", 5, 3, false, false},
      {"equal counts", 4, 4, true, false},
      {"the smaller one touching the bigger", 2, 6, true, false},
      {"a victim with no fans at all", 1, 0, true, true},
  };
  for (const Case& c : cases) {
    Open();
    StartMatch();
    Give("AI1", c.eaterFans);
    Give("AI2", c.victimFans);
    if (c.graceOver)
      EndGrace();
    const MaterialPtr eaterColour = Control("AI1").mainTexture;
    EXPECT_EQ(Meet("AI1", "AI2"), c.eaten) << c.what;
    Frame();
    EXPECT_EQ(Character("AI2") == nullptr, c.eaten) << c.what;
    EXPECT_EQ(EliminationTextBehaviour::elimination, c.eaten ? 1 : 0) << c.what;
    const int total = c.eaten ? c.eaterFans + c.victimFans : c.eaterFans;
    EXPECT_EQ(Control("AI1").NextSlot, total) << c.what;
    EXPECT_EQ(FansOf(Character("AI1")), total) << c.what;
    if (c.eaten) {
      // Every fan of the eaten one changed colour and took a slot of its own.
      int inColour = 0;
      std::set<std::pair<float, float>> slots;
      for (FollowTheCollidedPlayer* fan : Fans()) {
        inColour += fan->mainTexture() == eaterColour ? 1 : 0;
        if (fan->target.get() == Character("AI1"))
          slots.insert({fan->CurrentOffset.x, fan->CurrentOffset.y});
      }
      EXPECT_EQ(inColour, total) << c.what;
      EXPECT_EQ(int(slots.size()), total) << c.what;
    }
  }
}

// The eater's kill trigger meeting the victim twice in one step (two of its colliders), or a
// second eater reaching the same victim: it is eaten, and counted, once.
TEST_F(FansMatchTest, AVictimLeavesTheMatchOnce) {
  Open();
  StartMatch();
  Give("AI1", 6);
  Give("AI3", 8);
  Give("AI2", 2);
  EndGrace();
  EXPECT_TRUE(Meet("AI1", "AI2"));
  EXPECT_FALSE(Meet("AI1", "AI2"));
  EXPECT_FALSE(Meet("AI3", "AI2"));
  Frame();
  EXPECT_EQ(EliminationTextBehaviour::elimination, 1);
  EXPECT_EQ(Control("AI1").NextSlot, 8);
  EXPECT_EQ(Control("AI3").NextSlot, 8);
}

// Eaten by a computer character: the match ends at once; the player's fans stay where they are,
// free again, and the eater does not get them.
TEST_F(FansMatchTest, ThePlayerEatenEndsTheMatchOnceWithTheEliminatedScreen) {
  PlayerPrefs::SetInt("NumberTime", 1);
  Open();
  StartMatch();
  Frames(5);
  EXPECT_EQ(Control("Player").NextSlot, 1);  // the bonus fan, cloned at the player's feet
  Give("Player", 3);
  Give("AI4", 7);
  EndGrace();
  const MaterialPtr playerColour = Control("Player").mainTexture;
  EXPECT_TRUE(Meet("AI4", "Player"));
  EXPECT_FALSE(FSGlobal::gamestart);
  EXPECT_FALSE(Character("Player"));  // switched off: finds do not see it
  Frame();
  Frames(30);
  EXPECT_EQ(Control("AI4").NextSlot, 7);
  int freed = 0;
  for (FollowTheCollidedPlayer* fan : Fans()) {
    if (fan->mainTexture() == playerColour) {
      EXPECT_FALSE(fan->follow);
      ++freed;
    }
  }
  EXPECT_EQ(freed, 4);  // three given and the bonus fan
  EXPECT_EQ(host().CountOf("show_Inter_Ad"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("NumberTime", -1), 0);
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_TRUE(Winner::isgameover);
  auto* screen = GameObject::Find("Eliminated");
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->transform().Find("Card")->Find("OutText")->gameObject().activeSelf());
  EXPECT_EQ(GameObject::Find("WinImage"), nullptr);  // the time-up screen stays hidden
  EXPECT_TRUE(GameObject::Find("Retry") != nullptr);
  // The clock stands still from now on.
  const int clock = TimeBehaviour::timer;
  RunSeconds(5);
  EXPECT_EQ(TimeBehaviour::timer, clock);
  EXPECT_EQ(host().CountOf("show_Inter_Ad"), 1);
}

// The player eating: fans come over one by one, and every growth count the transfer lands on
// grows the player (two here), the camera backing off each time.
TEST_F(FansMatchTest, ThePlayerEatingGrowsAtEveryCountTheTransferLandsOn) {
  Open();
  StartMatch();
  Give("Player", 45);
  Give("AI5", 44);
  EndGrace();
  RunSeconds(1);  // the growth at 40 is over
  const float scale = Part("Player").transform().localScale().y;
  ASSERT_NEAR(scale, 1.2f, 1e-3f);
  EXPECT_TRUE(Meet("Player", "AI5"));
  RunSeconds(1);
  EXPECT_EQ(Control("Player").NextSlot, 89);
  EXPECT_NEAR(Part("Player").transform().localScale().y, 1.2f * 1.2f, 1e-3f);
  EXPECT_EQ(FansOf(Character("Player")), 89);
  EXPECT_TRUE(FSGlobal::gamestart);
  EXPECT_EQ(host().CountOf("show_Inter_Ad"), 0);
}

// A transfer that runs past the formation follows the rule of collection past its end.
TEST_F(FansMatchTest, ATransferPastTheFormationSendsTheLateFansAwayAndStillCountsThem) {
  Open();
  StartMatch();
  Give("AI6", 20);
  Give("AI7", 10);
  Control("AI6").NextSlot = 196;  // as if 176 more had come and gone
  EndGrace();
  EXPECT_TRUE(Meet("AI6", "AI7"));
  EXPECT_EQ(Control("AI6").NextSlot, 206);
  RunSeconds(1.2);
  // Six fans landed on slots 196..201 and stay; four came later and left.
  EXPECT_EQ(FansOf(Character("AI6")), 20 + 6);
}

}  // namespace
}  // namespace sg
