/*
 * Opens the game pickers from the menu and follows the picks until the series starts. A press
 * numbers its button and adds a scene to the picker's list at once. The rest waits for a physics
 * step: a full list stores the prefs and a cleared one empties the labels. The first scene loads
 * about 0.1 s after that step, so tests press, run a step, restart the clock and then check the
 * scene.
 */
#include "party/framework/tournament/big_tournament.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "party/framework/menu_controller.h"
#include "party/framework/tournament/chose_button_script.h"
#include "party/framework/tournament/vs_tournament_script.h"
#include "party/support/ui_queries.h"
#include "party/tournament/tournament_fixture.h"
#include "platform/ui/text.h"

namespace sg {
namespace {

using testing::Press;

class PickerTest : public testing::TournamentFixture {
 protected:
  void SetUp() override { MenuController::isOpenMap = 0; }
  void OpenPicker(const std::string& kind) {
    Open("menu");
    Frame();
    ASSERT_TRUE(Press("TournamentButton"));
    ASSERT_TRUE(Press("Player4"));
    ASSERT_TRUE(Press(kind));
    Frame();
  }
  // A failed press ends only this helper, not the test, so the message names the button.
  void Pick(const std::string& button) { ASSERT_TRUE(Press(button)) << button; }
  // The button must be on the open panel; the objects found are used without a check.
  std::string Label(const std::string& button) {
    return GameObject::Find(button)->GetComponent<ChoseButtonScript>()->Mytext->text;
  }
  // Every label of the picker's buttons, joined in sorted order.
  std::string AllLabels() {
    // Sorted because the order in which buttons are found need not be the order of the picks. With
    // one-digit labels, four picks give "1234".
    std::string s;
    for (ChoseButtonScript* b : GameObject::FindObjectsOfType<ChoseButtonScript>())
      s += b->Mytext->text;
    std::sort(s.begin(), s.end());
    return s;
  }
  // Runs frames until at least one physics step has run.
  void OnePhysicsStep() {
    // A frame may run no physics step, so frames go on until the fixed time has changed.
    const double before = engine().time().fixedTime;
    while (engine().time().fixedTime == before)
      Frame();
  }
  BigTournament& big() { return *GameObject::FindObjectOfType<BigTournament>(); }
};

TEST_F(PickerTest, FivePicksStartTheBigTournamentWithTheFirst) {
  OpenPicker("TournamentBigButton");
  // One short of a full list, so the step below must not start anything yet.
  for (const char* button : {"PickSumo", "PickGhost", "PickCarRace", "PickCarRace"})
    Pick(button);
  EXPECT_EQ(Label("PickSumo"), "1");
  EXPECT_EQ(Label("PickGhost"), "2");
  EXPECT_EQ(Label("PickCarRace"), "4");  // picked twice: the latest number
  OnePhysicsStep();
  EXPECT_FALSE(PlayerPrefs::HasKey("IsCups"));
  Pick("PickNinja");
  EXPECT_EQ(Label("PickNinja"), "5");
  // Full: further presses change nothing.
  Pick("PickBank");
  EXPECT_EQ(Label("PickBank"), "");
  EXPECT_EQ(big().GameCount, 5);

  OnePhysicsStep();
  // Restarted right after the step that saw the full list, so 0.05 s falls before the load and
  // 0.15 s after it.
  RestartClock();
  EXPECT_TRUE(big().IsEnd);
  EXPECT_EQ(PlayerPrefs::GetInt("IsCups"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("IsBigTournament"), 1);
  // The first pick is loaded directly and has no key here; picks two to five go to the keys with
  // those numbers.
  EXPECT_EQ(PlayerPrefs::GetString("Level2name"), "Ghost");
  // `rfind` from position 0 gives 0 only if the name starts with "RaceMap". Which track was drawn
  // is left open.
  EXPECT_EQ(PlayerPrefs::GetString("Level3name").rfind("RaceMap", 0), 0u);
  EXPECT_EQ(PlayerPrefs::GetString("Level4name").rfind("RaceMap", 0), 0u);
  EXPECT_EQ(PlayerPrefs::GetString("Level5name"), "Ninja");
  RunUntil(0.05);
  EXPECT_EQ(scene(), "menu");
  RunUntil(0.15);
  EXPECT_EQ(scene(), "Sumo");
}

TEST_F(PickerTest, ClearLevelsBeforeTheFifthPickEmptiesEveryLabelWithinOnePhysicsStep) {
  OpenPicker("TournamentBigButton");
  for (const char* button : {"PickSumo", "PickGhost", "PickTanks", "PickStickmanRun"})
    Pick(button);
  OnePhysicsStep();
  EXPECT_EQ(AllLabels(), "1234");
  Pick("ClearLevels");
  // The count drops at the press itself; the labels follow with the next step.
  EXPECT_EQ(big().GameCount, 0);
  OnePhysicsStep();
  EXPECT_EQ(AllLabels(), "");
  // Picking starts again from the first game.
  Pick("PickBomber");
  EXPECT_EQ(Label("PickBomber"), "1");
  EXPECT_EQ(big().Levelname[0], "BomberGame");
}

TEST_F(PickerTest, RaceRunAndTankButtonsDrawAMapOnEveryPress) {
  struct Case {
    const char* button;
    std::set<std::string> maps;
  };
  const Case cases[] = {
      {"PickCarRace", {"RaceMap1", "RaceMap2", "RaceMap3", "RaceMap4", "RaceMap5", "RaceMap6"}},
      {"PickStickmanRun", {"SampleScene", "RunMap2", "RunMap3", "RunMap4"}},
      {"PickTanks",
       {"TankMap1", "TankMap2", "TankMap3", "TankMap4", "TankMap5", "TankMap6", "TankMap7",
        "TankMap8"}},
      {"PickSumo", {"Sumo"}},
  };
  OpenPicker("TournamentBigButton");
  for (const Case& c : cases) {
    std::set<std::string> drawn;
    for (int press = 0; press < 200; ++press) {
      // Keeps the count between 1 and 4. A fifth pick would fill the list, and later presses would
      // then draw nothing.
      if (press % 4 == 0)
        Pick("ClearLevels");
      Pick(c.button);
      // The newest pick is the last filled entry: with a count of 3 it is entry 2.
      drawn.insert(big().Levelname[big().GameCount - 1]);
    }
    // Equal sets mean that every map came up and no other scene did.
    EXPECT_EQ(drawn, c.maps) << c.button;
  }
}

TEST_F(PickerTest, TheTeamPickerStartsAfterThreeTeamGames) {
  OpenPicker("TournamentVSButton");
  for (const char* button : {"PickSoccer", "PickFlag2", "PickFlag2"})
    Pick(button);
  // Picked second and third, so the button shows the later number.
  EXPECT_EQ(Label("PickFlag2"), "3");
  OnePhysicsStep();
  RestartClock();
  EXPECT_EQ(PlayerPrefs::GetInt("IsCups"), 1);
  // The five-game picker stores 1 under this key; the team series leaves it unset.
  EXPECT_FALSE(PlayerPrefs::HasKey("IsBigTournament"));
  EXPECT_EQ(PlayerPrefs::GetString("Level2name"), "TankFlag2");
  EXPECT_EQ(PlayerPrefs::GetString("Level3name"), "TankFlag2");
  RunUntil(0.15);
  EXPECT_EQ(scene(), "Soccer");
}

TEST_F(PickerTest, ThePickersOfferTheirGames) {
  OpenPicker("TournamentBigButton");
  std::set<std::string> big;
  for (ChoseButtonScript* b : GameObject::FindObjectsOfType<ChoseButtonScript>())
    big.insert(b->gameObject().name());
  EXPECT_EQ(testing::LayoutProblems(), std::vector<std::string>{});
  EXPECT_EQ(big, (std::set<std::string>{"PickCarRace", "PickTanks", "PickStickmanRun", "PickSumo",
                                        "PickSeaBattle", "PickGhost", "PickBumperCars",
                                        "PickColorDash", "PickButtonBox", "PickNinja",
                                        "PickChickenCrossing", "PickBank", "PickBomber"}));
  ASSERT_TRUE(Press("BackToTournaments"));
  ASSERT_TRUE(Press("TournamentVSButton"));
  std::set<std::string> teams;
  // The search finds only the buttons of the panel now open, so the first picker's games must be
  // absent here.
  for (ChoseButtonScript* b : GameObject::FindObjectsOfType<ChoseButtonScript>())
    teams.insert(b->MyLevelName);
  EXPECT_EQ(teams, (std::set<std::string>{"Soccer", "TankFlag1", "TankFlag2", "TankFlag3"}));
  EXPECT_EQ(testing::LayoutProblems(), std::vector<std::string>{});
}

}  // namespace
}  // namespace sg
