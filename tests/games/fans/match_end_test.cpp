#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/random_name1.h"
#include "games/fans/winner.h"
#include "platform/prefs/pref_store.h"
#include "platform/time/time.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "shell/routing.h"
#include "tests/games/fans/fans_match.h"

namespace sg {
namespace {

using testing::FansMatchTest;

std::vector<std::string> Column(const std::vector<Ref<Text>>& texts) {
  std::vector<std::string> out;
  for (const Ref<Text>& t : texts)
    out.push_back(t ? t->text : "?");
  return out;
}

TEST(FansClock, ShowsMinutesAndSeconds) {
  EXPECT_EQ(TimeBehaviour::Format(120), "02 : 00");
  EXPECT_EQ(TimeBehaviour::Format(65), "01 : 05");
  EXPECT_EQ(TimeBehaviour::Format(9), "00 : 09");
  EXPECT_EQ(TimeBehaviour::Format(0), "00 : 00");
}

// An idle player over the whole clock: the time-up screen comes once, ranks the survivors by
// their fans and shows the eaten as such, and every survivor's count is the fans behind it.
TEST_F(FansMatchTest, TimeUpRanksTheSurvivorsAndShowsTheEatenOnce) {
  PlayerPrefs::SetString("FSName", "Tester");
  Open();
  StartMatch();
  // Nobody outgrows the idle player in two minutes, so the clock ends the match.
  Give("Player", 150);
  Give("AI1", 30);
  Give("AI3", 12);
  Give("AI2", 2);
  EndGrace();
  ASSERT_TRUE(Meet("AI3", "AI2"));
  RunSeconds(125);
  EXPECT_EQ(TimeBehaviour::timer, 0);
  EXPECT_FALSE(FSGlobal::gamestart);
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_EQ(host().CountOf("show_Inter_Ad"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("NumberTime", -1), 0);
  EXPECT_EQ(GameObject::Find("Eliminated"), nullptr);
  GameObject* screen = GameObject::Find("WinImage");
  ASSERT_NE(screen, nullptr);
  const Winner& winner = *screen->GetComponent<Winner>();

  // The ranking as the survivors stand, most fans first; the eaten one last.
  std::vector<std::pair<int, std::string>> standing;
  for (const FSGlobal::Entrant& e : FSGlobal::instance->entrants()) {
    if (e.character) {
      const int fans = e.character->GetComponent<ControlScript>()->NextSlot;
      EXPECT_EQ(fans, FansOf(e.character.get())) << e.name;
      standing.push_back({fans, e.name});
    }
  }
  // AI2 was eaten; the idle player may have eaten whoever ran into it.
  ASSERT_LE(standing.size(), 7u);
  const std::vector<std::string> names = Column(winner.paiming);
  const std::vector<std::string> counts = Column(winner.taotai);
  ASSERT_EQ(names.size(), 8u);
  for (size_t row = 0; row < standing.size(); ++row) {
    const int fans = std::stoi(counts[row]);
    if (row > 0) {
      EXPECT_LE(fans, std::stoi(counts[row - 1])) << row;
    }
    EXPECT_NE(std::find(standing.begin(), standing.end(), std::make_pair(fans, names[row])),
              standing.end())
        << names[row] << " " << fans;
  }
  for (size_t row = standing.size(); row < names.size(); ++row) {
    EXPECT_EQ(names[row], "已 淘 汰") << row;
    EXPECT_EQ(counts[row], "") << row;
  }
  EXPECT_EQ(names[0], "Tester");

  RunSeconds(3);
  EXPECT_EQ(host().CountOf("show_Inter_Ad"), 1);
}

// What the start screen takes and stores.
TEST_F(FansMatchTest, TheStartScreenShowsTheStoredNameAndStoresTheChosenOne) {
  Open();
  auto* start = GameObject::FindObjectOfType<TapToStart>();
  EXPECT_EQ(start->nameField->text(), "小天才");
  EXPECT_FALSE(FSGlobal::gamestart);
  EXPECT_TRUE(BackRouting::queries().fansMatchNotStarted());
  start->nameField->SetText("Zed");
  StartMatch();
  EXPECT_TRUE(FSGlobal::gamestart);
  EXPECT_FALSE(BackRouting::queries().fansMatchNotStarted());
  EXPECT_EQ(PlayerPrefs::GetString("FSName"), "Zed");
  EXPECT_EQ(PlayerPrefs::GetInt("WeHaveTheName", 0), 1);
  EXPECT_EQ(FSGlobal::ShownName(*Character("Player")), "Zed");
  EXPECT_FALSE(GameObject::Find("TapToStart"));
  EXPECT_FALSE(GameObject::Find("NamePanel"));
  EXPECT_TRUE(GameObject::Find("Joystick"));
  RunSeconds(1.5);
  EXPECT_FALSE(GameObject::Find("Logo"));
  // A second tap does nothing.
  start->StartGame();
  EXPECT_EQ(TimeBehaviour::isTime, false);
}

// Random names: never the list's last entry while others are left, each once, and an empty
// list gives an empty name.
TEST_F(FansMatchTest, RandomNamesComeOnceEachAndAnEmptyListGivesAnEmptyName) {
  Open();
  auto* start = GameObject::FindObjectOfType<TapToStart>();
  RandomName1& list = *RandomName1::instance;
  list.nameLists = {"Ann", "Bo", "Cy"};
  std::vector<std::string> drawn;
  for (int i = 0; i < 3; ++i) {
    start->LoadPlayerName();
    drawn.push_back(start->nameField->text());
  }
  EXPECT_NE(drawn[0], "Cy");
  EXPECT_NE(drawn[1], "Cy");
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn, (std::vector<std::string>{"Ann", "Bo", "Cy"}));
  EXPECT_TRUE(list.nameLists.empty());
  start->LoadPlayerName();
  EXPECT_EQ(start->nameField->text(), "");
}

// The live ranking: eaten characters first, then by fans ascending, so the leaders read from
// the end; the HUD's lines name the three leaders.
TEST_F(FansMatchTest, TheLiveRankingNamesTheThreeLeaders) {
  Open();
  StartMatch();
  Give("AI4", 9);
  Give("AI6", 7);
  Give("AI7", 8);
  Give("AI1", 1);
  EndGrace();
  ASSERT_TRUE(Meet("AI4", "AI1"));
  Frames(62);
  const std::vector<Ref<GameObject>>& order = FSGlobal::instance->OurPlayers;
  EXPECT_FALSE(order.front());
  EXPECT_EQ(order.back()->name(), "AI4");
  EXPECT_EQ(FSGlobal::instance->FSFirstText->text.rfind("1 - 紫薯 (", 0), 0u)
      << FSGlobal::instance->FSFirstText->text;
  EXPECT_EQ(FSGlobal::instance->secondText->text.rfind("2 - 小青 (", 0), 0u)
      << FSGlobal::instance->secondText->text;
  EXPECT_EQ(FSGlobal::instance->thirdtext->text.rfind("3 - 粉粉 (", 0), 0u)
      << FSGlobal::instance->thirdtext->text;
}

}  // namespace
}  // namespace sg
