/*
 * Drives the arena menu through its own component and checks the result in the scene and the
 * stored prefs. The fixture opens the menu, runs a frame and keeps the component it finds there.
 * The tests then call its methods directly, run a frame where the objects on screen have to catch
 * up, and look those objects up by name. The chosen character lives in a pref, so a test can also
 * set it without the arrows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "arena_match.h"
#include "games/arena_brawler/arena_keys.h"
#include "games/arena_brawler/back.h"
#include "games/arena_brawler/get_the_name.h"
#include "games/arena_brawler/lock_manager.h"
#include "platform/prefs/pref_store.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/text.h"
#include "shell/global_value.h"
#include "shell/routing.h"
#include "shell/service.h"

namespace sg {
namespace {

class ArenaMenuTest : public testing::ArenaTest {
 protected:
  void SetUp() override {
    Open("MainMenu");
    Frame();
    menu = GameObject::FindObjectOfType<GetTheName>();
    ASSERT_NE(menu, nullptr);
  }
  // A missing object counts as not shown, and so does an active one under an inactive parent.
  static bool Shown(const std::string& name) {
    GameObject* go = GameObject::Find(name);
    return go != nullptr && go->activeInHierarchy();
  }
  // Which of the six models shows.
  static std::string ShownModel() {
    // Collects the number of every active look, so two models showing at once give "12" and none
    // gives an empty string; both fail against the single digit expected.
    std::string shown;
    for (int n = 1; n <= 6; ++n) {
      Transform* look = GameObject::Find(std::to_string(n))->transform().Find("Mesh")->Find("Look");
      if (look->gameObject().activeSelf())
        shown += std::to_string(n);
    }
    return shown;
  }
  static std::string TextOf(const std::string& name) {
    return GameObject::Find(name)->GetComponent<Text>()->text;
  }
  GetTheName* menu = nullptr;
};

TEST_F(ArenaMenuTest, AFreshInstallOffersTheFirstCharacterOnlyUnderTheDefaultName) {
  EXPECT_FALSE(LockManager::IsLocked(1));
  for (int n = 2; n <= 6; ++n)
    EXPECT_TRUE(LockManager::IsLocked(n)) << n;
  EXPECT_EQ(ShownModel(), "1");
  EXPECT_TRUE(Shown("StartButton"));
  EXPECT_FALSE(Shown("VideoButton"));
  EXPECT_FALSE(Shown("Llock"));
  EXPECT_EQ(TextOf("CurrentName"), "外星狗");
  EXPECT_EQ(TextOf("CurrentLevel"), "Lv. 1");
}

TEST_F(ArenaMenuTest, TheArrowsStepThroughTheSixCharactersAndWrap) {
  struct Case {
    int from;
    bool right;
    int to;
  } cases[] = {{1, true, 2}, {5, true, 6}, {6, true, 1}, {1, false, 6}, {4, false, 3}};
  for (const Case& c : cases) {
    // Writing the pref directly starts each case from its own character, whatever the case before
    // left behind.
    PlayerPrefs::SetInt(arena_keys::kCurrentChar, c.from);
    c.right ? menu->Right() : menu->Left();
    EXPECT_EQ(PlayerPrefs::GetInt(arena_keys::kCurrentChar), c.to)
        << c.from << (c.right ? " right" : " left");
    // The pref is already changed when the arrow call returns; the model is read a frame later.
    Frame();
    EXPECT_EQ(ShownModel(), std::to_string(c.to));
  }
}

// A locked character hides the start behind its video; the video unlocks it at once and for
// good.
TEST_F(ArenaMenuTest, TheVideoUnlocksTheChosenCharacterAtOnceAndForGood) {
  // One step from the first character selects the second, which starts locked.
  menu->Right();
  Frame();
  EXPECT_FALSE(Shown("StartButton"));
  EXPECT_TRUE(Shown("VideoButton"));
  EXPECT_TRUE(Shown("Llock"));
  // With videos off the button would only toast and no video would be requested.
  GlobalValue::SetVideoAppear(1);
  menu->VideoButton();
  EXPECT_EQ(host().CountOf("show_Inter_Video_Ad"), 1);
  EXPECT_EQ(Service::order_num1, 11);
  // Plays the host's part: the answer that the video was watched.
  Service::instance->GetVideoCallback("True");
  Frame();
  EXPECT_TRUE(Shown("StartButton"));
  EXPECT_FALSE(Shown("VideoButton"));
  // The default of 1 makes a missing key fail here, so the 0 must really have been stored.
  EXPECT_EQ(PlayerPrefs::GetInt("2", 1), 0);
  // Remembered: a new visit of the menu finds it open.
  Open("MainMenu");
  Frame();
  EXPECT_TRUE(Shown("StartButton"));
  // The video opened the second character alone; the third still needs its own.
  EXPECT_TRUE(LockManager::IsLocked(3));
}

TEST_F(ArenaMenuTest, WithoutVideosTheVideoButtonOnlyToasts) {
  GlobalValue::SetVideoAppear(0);
  menu->VideoButton();
  EXPECT_EQ(host().CountOf("show_Inter_Video_Ad"), 0);
  EXPECT_EQ(host().CountOf("showToast"), 1);
}

// The menu's music plays on into the arena; the back key in the menu and the arena's back
// button take it away before they load the next scene.
TEST_F(ArenaMenuTest, TheMusicGoesWithTheMenusBackKeyAndTheArenasBackButton) {
  ASSERT_NE(GameObject::Find("AudioManager"), nullptr);
  BackRouting::OnBackKey(*Service::instance);
  Frame();
  EXPECT_EQ(SceneManager::activeSceneName(), "GameMain");
  EXPECT_EQ(GameObject::Find("AudioManager"), nullptr);

  Open("MainMenu");
  // The component found in SetUp went with the scene just left, so it is looked up again before
  // use.
  menu = GameObject::FindObjectOfType<GetTheName>();
  menu->StartButton();
  Frames(2);
  // Start picks one of s1 to s6 at random, so just the first letter can be checked.
  EXPECT_EQ(SceneManager::activeSceneName()[0], 's');
  // A Ref turns false once its object is destroyed, which the last check relies on; a raw pointer
  // could not tell.
  const Ref<GameObject> music = GameObject::Find("AudioManager");
  ASSERT_TRUE(music);  // kept across the load
  GameObject::Find("Back")->GetComponent<Back>()->OnBackBtnClick();
  Frame();
  EXPECT_EQ(SceneManager::activeSceneName(), "MainMenu");
  EXPECT_FALSE(music);
}

TEST_F(ArenaMenuTest, AnEmptyEntryKeepsTheStoredName) {
  menu->GetInput("阿强");
  EXPECT_EQ(PlayerPrefs::GetString(arena_keys::kName), "阿强");
  menu->GetInput("");
  EXPECT_EQ(PlayerPrefs::GetString(arena_keys::kName), "阿强");
}

TEST_F(ArenaMenuTest, ADrawnNameLeavesTheListAndTheLastEntryIsDrawnOnlyAlone) {
  std::vector<std::string> none;
  EXPECT_EQ(GetTheName::DrawName(none), "");
  std::vector<std::string> one{"独"};
  EXPECT_EQ(GetTheName::DrawName(one), "独");
  EXPECT_TRUE(one.empty());
  // Were the last entry as likely as the others, 30 draws would miss it about five times in a
  // million.
  for (int i = 0; i < 30; ++i) {
    // DrawName removes the drawn name from the list it is given, so each round needs a new one.
    std::vector<std::string> names{"甲", "乙", "丙"};
    const std::string drawn = GetTheName::DrawName(names);
    EXPECT_NE(drawn, "丙");
    EXPECT_EQ(names.size(), 2u);
    EXPECT_EQ(std::count(names.begin(), names.end(), drawn), 0);
  }
}

TEST_F(ArenaMenuTest, StartDrawsAllSixArenasAndNothingElse) {
  std::set<std::string> drawn;
  for (int i = 0; i < 300; ++i)
    drawn.insert(GetTheName::RandomStage());
  // Comparing whole sets fails on a missing arena as well as on a foreign name.
  EXPECT_EQ(drawn, (std::set<std::string>{"s1", "s2", "s3", "s4", "s5", "s6"}));
}

}  // namespace
}  // namespace sg
