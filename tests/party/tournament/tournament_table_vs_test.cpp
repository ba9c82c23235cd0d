/*
 * Stores match results in PlayerPrefs, opens TournamentSceneVS, runs the clock and reads the table
 * back from the scene. Slots 0 and 3 belong to the red team, slots 1 and 2 to the blue one, so a
 * team's result has to show on both of its figures. The preferences are the input as well as the
 * output: the scene adds the new wins to the totals, counts the match and clears the wins. After
 * the first two matches it loads the next game, and after the third it stays and crowns the
 * winners.
 */
#include "party/framework/tournament/tournament_script_vs.h"

#include <gtest/gtest.h>

#include <string>

#include "party/framework/party_keys.h"
#include "party/support/ui_queries.h"
#include "party/tournament/tournament_fixture.h"
#include "platform/graphics/animator.h"
#include "platform/ui/text.h"

namespace sg {
namespace {

using testing::FindUnder;

class TeamTableTest : public testing::TournamentFixture {
 protected:
  void SetUp() override {
    // Level2name is the scene expected after the first match and Level3name the one after the
    // second.
    PlayerPrefs::SetInt("PlayerNumers", 4);
    PlayerPrefs::SetString("Level2name", "TankFlag2");
    PlayerPrefs::SetString("Level3name", "Soccer");
  }
  // Called before Open in the tests, so that the scene starts from these values.
  void Teams(int matchesDone, int redTotal, int blueTotal, int redWon, int blueWon) {
    PlayerPrefs::SetInt("TournamentLevelCount", matchesDone);
    PlayerPrefs::SetInt("RedPlayerCount", redTotal);
    PlayerPrefs::SetInt("BluePlayerCount", blueTotal);
    PlayerPrefs::SetInt("RedNewCount", redWon);
    PlayerPrefs::SetInt("BlueNewCount", blueWon);
  }
  // Dereferences the search result unchecked, so it may be called only while the table scene is
  // open.
  TournamentScriptVS& table() { return *GameObject::FindObjectOfType<TournamentScriptVS>(); }
  // One character per slot: its colour letter once its BlackLight is inactive, '-' while it is
  // active. With slots 0 and 3 uncovered this gives "R--Y".
  std::string Uncovered() {
    std::string s;
    for (int slot = 0; slot < 4; ++slot)
      s += table().BlackLight[slot]->activeSelf() ? '-' : "RBGY"[slot];
    return s;
  }
  std::string Clip(int slot) { return table().Anim[slot]->currentClip(); }
  std::string Total(int slot) { return table().CountText[slot]->text; }
  bool Shown(const Ref<GameObject>& o) { return o && o->activeSelf(); }
};

TEST_F(TeamTableTest, RedTeamThenBlueTeamEachOnBothOfItsFigures) {
  Teams(0, 3, 0, 0, 3);
  Open("TournamentSceneVS");
  Frame();
  EXPECT_EQ(Total(0), "3");
  EXPECT_EQ(Total(3), "3");
  EXPECT_EQ(Total(1), "0");
  EXPECT_EQ(Total(2), "0");

  // Checks on both sides of a step pin its time: nothing is uncovered at 0.1 s, the red pair is at
  // 0.3 s.
  RunUntil(0.1);
  EXPECT_EQ(Uncovered(), "----");
  RunUntil(0.3);
  EXPECT_EQ(Uncovered(), "R--Y");
  // rfind with position 0 is a prefix test, so a clip whose name goes on after "SadAnimation"
  // passes too.
  EXPECT_EQ(Clip(0).rfind("SadAnimation", 0), 0u) << Clip(0);
  EXPECT_EQ(Clip(3).rfind("SadAnimation", 0), 0u) << Clip(3);

  RunUntil(2.1);
  EXPECT_EQ(Uncovered(), "R--Y");
  RunUntil(2.3);
  EXPECT_EQ(Uncovered(), "RBGY");
  for (int slot : {1, 2}) {
    EXPECT_EQ(Total(slot), "3") << slot;
    EXPECT_TRUE(Shown(table().Stars[slot])) << slot;
    EXPECT_EQ(Clip(slot).rfind("WinDance", 0), 0u) << Clip(slot);
    GameObject* plus = FindUnder(table().CountText[slot]->gameObject(), "PlusCountText(Clone)");
    ASSERT_NE(plus, nullptr) << slot;
    EXPECT_EQ(plus->GetComponent<Text>()->text, "+3");
  }

  RunUntil(4.6);
  EXPECT_EQ(scene(), "TournamentSceneVS");
  RunUntil(4.8);
  EXPECT_EQ(scene(), "TankFlag2");
  EXPECT_EQ(PlayerPrefs::GetInt("RedPlayerCount"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("BluePlayerCount"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("TournamentLevelCount"), 1);
  // The default of -1 makes a missing key fail: the new wins must be stored as 0, not merely
  // absent.
  for (std::string_view key : party_keys::kNewCount)
    EXPECT_EQ(PlayerPrefs::GetInt(key, -1), 0) << key;
}

TEST_F(TeamTableTest, SecondMatchGoesOnToTheThirdGame) {
  // Red's 3 plus 3 new wins must be stored as 6, and the match count goes from 1 to 2.
  Teams(1, 3, 0, 3, 0);
  Open("TournamentSceneVS");
  RunUntil(4.8);
  EXPECT_EQ(scene(), "Soccer");
  EXPECT_EQ(PlayerPrefs::GetInt("RedPlayerCount"), 6);
  EXPECT_EQ(PlayerPrefs::GetInt("TournamentLevelCount"), 2);
}

TEST_F(TeamTableTest, TheFinalCrownsTheLeadingTeamOrBothOnEqualTotals) {
  struct Case {
    int red, blue, redWon, blueWon;
    const char* winners;
    const char* banner;
  };
  // The winner follows from the sums, not the stored totals alone: 6 beats 3, then 3 loses to 3 +
  // 3 = 6, then 3 + 3 = 6 ties with 6 and all four figures win.
  const Case cases[] = {{6, 3, 0, 0, "R--Y", "红队 夺冠！ Red team wins!"},
                        {3, 3, 0, 3, "-BG-", "蓝队 夺冠！ Blue team wins!"},
                        {3, 6, 3, 0, "RBGY", "红队、蓝队 夺冠！ Red team & Blue team win!"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.winners);
    Teams(2, c.red, c.blue, c.redWon, c.blueWon);
    Open("TournamentSceneVS");
    RunUntil(4.8);
    ASSERT_EQ(scene(), "TournamentSceneVS");
    std::string crowned;
    for (int slot = 0; slot < 4; ++slot) {
      const bool winner = Clip(slot) == "Winner";
      // Compared both ways, so confetti on a losing figure fails as well as a winner without it.
      EXPECT_EQ(winner, Shown(table().Confetti[slot])) << slot;
      crowned += winner ? "RBGY"[slot] : '-';
    }
    EXPECT_EQ(crowned, c.winners);
    EXPECT_EQ(table().ChampionText->text, c.banner);
    EXPECT_EQ(table().ProgressText->text, "第 3 场 / 共 3 场 · Match 3 of 3");
    RunUntil(6.6);
    EXPECT_FALSE(Shown(table().ButtonMenu));
    RunUntil(6.8);
    EXPECT_TRUE(Shown(table().ButtonMenu));
  }
}

}  // namespace
}  // namespace sg
