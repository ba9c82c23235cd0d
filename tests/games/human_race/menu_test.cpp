/*
 * Exercises the main menu's colour chooser, name picker, play button and video unlock in the real
 * scene, with a recording host in place of the device. The chosen colour, the unlock flags and the
 * name live in PlayerPrefs, which the tests set up beforehand and read back afterwards. Answer
 * plays the host's part by posting a callback and running a frame. The last test enters a level
 * directly to show that it reads the same stored keys.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/random_name1.h"
#include "games/human_race/changer_color.h"
#include "games/human_race/human_keys.h"
#include "games/human_race/human_race_game.h"
#include "games/human_race/player.h"
#include "games/human_race/runner_colors.h"
#include "games/human_race/ui_menu_progress_bar.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/text.h"
#include "shell/service.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

// The real "Main Menu" scene, with the game's rewards registered as at start-up.
class MenuTest : public testing::EngineFixture {
 protected:
  // Rewards outlive a single engine, so they are cleared before registering and again in the
  // destructor; otherwise one test's handlers would reach the next.
  MenuTest() : EngineFixture(HumanRaceScenes()) {
    Service::ClearRewards();
    RegisterHumanRace();
  }
  ~MenuTest() override { Service::ClearRewards(); }
  RecordingHost& host() { return dynamic_cast<RecordingHost&>(engine().host().activity()); }
  void OpenMenu() {
    engine().LoadSceneNow(engine().BuildIndexOf("Main Menu"));
    Frame();
  }
  ChangerColor& chooser() { return *ChangerColor::instance; }
  Color PreviewColor() {
    return chooser().body->GetComponentInChildren<MeshRenderer>()->sharedMaterial->color();
  }
  bool Locked() { return chooser().lockBtn->activeSelf(); }
  // The posted message is handled during the frame that follows, so callers can check its effect
  // at once.
  void Answer(const char* callback, const char* text) {
    engine().host().Post({callback, std::string(text)});
    Frame();
  }
};

TEST_F(MenuTest, AFreshInstallShowsLevelsOneAndTwoTheDefaultNameAndAnOpenFirstColour) {
  OpenMenu();
  auto* progress = GameObject::FindObjectOfType<UI_MenuProgressBar>();
  EXPECT_EQ(progress->currentLevel->text, "1");
  EXPECT_EQ(progress->nextLevel->text, "2");
  EXPECT_EQ(progress->playerName->text, "叫我第一名");
  // Nothing was stored beforehand: opening the menu itself unlocks the first colour.
  EXPECT_EQ(PlayerPrefs::GetInt("Color0", 0), 1);
  EXPECT_FALSE(Locked());
  EXPECT_EQ(PreviewColor(), kRunnerColors[0]);
  EXPECT_EQ(host().CountOf("get_UI_Type"), 1);
}

TEST_F(MenuTest, TheArrowsWrapAroundAndShowTheLockOfEveryColour) {
  PlayerPrefs::SetInt("Color3", 1);
  OpenMenu();
  struct Step {
    const char* arrow;
    int index;
    bool locked;
  };
  // From index 0, Left wraps to 9 and Right comes back to 0. Only colour 0, opened by the menu,
  // and colour 3, set above, show no lock.
  const Step steps[] = {{"Left", 9, true},  {"Right", 0, false}, {"Right", 1, true},
                        {"Right", 2, true}, {"Right", 3, false}, {"Left", 2, true}};
  for (const Step& s : steps) {
    chooser().CallOperation(s.arrow);
    EXPECT_EQ(human_keys::ColorIndex(), s.index) << s.arrow;
    EXPECT_EQ(Locked(), s.locked) << s.index;
    EXPECT_EQ(PreviewColor(), kRunnerColors[size_t(s.index)]) << s.index;
  }
}

TEST_F(MenuTest, AStoredColourOutsideTheTableReadsAsTheFirstAndTheArrowsStayInside) {
  struct Case {
    int stored;
    int afterLeft;
    int afterRight;
  };
  // A stored value outside 0 to 9 reads as 0, so Left gives 9 and Right gives 1. The two int
  // limits would overflow if an arrow stepped from the raw value. The lowest int is written as a
  // subtraction because its digits alone do not fit an int.
  const Case cases[] = {{-2147483647 - 1, 9, 1}, {2147483647, 9, 1}, {10, 9, 1}, {-1, 9, 1}};
  for (const Case& c : cases) {
    PlayerPrefs::SetInt(human_keys::kColorIndex, c.stored);
    OpenMenu();
    EXPECT_EQ(human_keys::ColorIndex(), 0) << c.stored;
    EXPECT_EQ(PreviewColor(), kRunnerColors[0]) << c.stored;
    chooser().CallOperation("Left");
    EXPECT_EQ(human_keys::ColorIndex(), c.afterLeft) << c.stored;
    // Left has just stored a valid index, so the bad value is put back before Right is tried.
    PlayerPrefs::SetInt(human_keys::kColorIndex, c.stored);
    chooser().CallOperation("Right");
    EXPECT_EQ(human_keys::ColorIndex(), c.afterRight) << c.stored;
  }
}

TEST_F(MenuTest, PlayWithALockedColourShowsTheToastAndLoadsNothing) {
  OpenMenu();
  chooser().Right();
  ASSERT_TRUE(Locked());
  GameObject::Find("Canvas")->SendMessage("LoadRandomLevel");
  // Long enough for a scene load to show up, had one been started.
  RunSeconds(1);
  EXPECT_EQ(SceneManager::activeSceneName(), "Main Menu");
  // Stops the test here if no toast came, since the next line reads the host's last call.
  ASSERT_EQ(host().CountOf("showToast"), 1);
  EXPECT_EQ(std::get<std::string>(host().calls.back().args.at(0)), "该角色未解锁");
}

TEST_F(MenuTest, AVideoUnlocksTheColourItWasAskedForAndThenPlayStarts) {
  OpenMenu();
  chooser().Right();  // colour 1, locked
  chooser().Buy();
  EXPECT_EQ(host().CountOf("show_Inter_Video_Ad"), 1);
  // The unlock must go to the colour that was on show when Buy was called, not to the one on show
  // when the answer arrives.
  chooser().Right();  // the player moves on to colour 2 before the answer
  Answer("GetVideoCallback", "True");
  EXPECT_EQ(PlayerPrefs::GetInt("Color1", 0), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Color2", 0), 0);
  EXPECT_TRUE(Locked()) << "colour 2 on show is still locked";
  // Back to colour 1, whose lock must now be gone.
  chooser().Left();
  EXPECT_FALSE(Locked());
  GameObject::Find("Canvas")->SendMessage("LoadRandomLevel");
  RunSeconds(1);
  EXPECT_EQ(SceneManager::activeSceneName(), "lvl 1");
}

TEST_F(MenuTest, AFailedVideoUnlocksNothing) {
  OpenMenu();
  chooser().Right();
  chooser().Buy();
  Answer("GetVideoCallback", "False");
  EXPECT_EQ(PlayerPrefs::GetInt("Color1", 0), 0);
  EXPECT_TRUE(Locked());
}

TEST_F(MenuTest, RandomNamesNeverRepeatDuringOneVisit) {
  OpenMenu();
  auto* progress = GameObject::FindObjectOfType<UI_MenuProgressBar>();
  // Each draw takes a name out of the list, so the size is read before the first one.
  const size_t available = RandomName1::instance->nameLists.size();
  ASSERT_GT(available, 20u);
  std::set<std::string> seen;
  // Draws all names but one: a list of 30 gives 29 draws and leaves a single entry.
  for (size_t i = 0; i + 1 < available; ++i) {
    progress->LoadPlayerName();
    const std::string name = human_keys::PlayerName();
    EXPECT_EQ(progress->playerName->text, name);
    EXPECT_TRUE(seen.insert(name).second) << name << " came up twice";
  }
  EXPECT_EQ(RandomName1::instance->nameLists.size(), 1u);
}

TEST_F(MenuTest, ALevelColoursThePlayersRunnerWithoutTheMenuAndFallsBackForALockedColour) {
  struct Case {
    int index;
    bool unlocked;
    int expected;
  };
  // Colour 4 is unlocked and used as it is; colour 6 is locked, so the runner gets colour 0.
  for (const Case& c : {Case{4, true, 4}, Case{6, false, 0}}) {
    // Clears the keys of the row before, such as its unlock flag.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt(human_keys::kColorIndex, c.index);
    PlayerPrefs::SetInt(human_keys::ColorKey(c.index), c.unlocked ? 1 : 0);
    // The runner takes the player's name, here the same as the camera object's, so a lookup by
    // name could find the wrong object.
    PlayerPrefs::SetString(human_keys::kPlayerName, "Main Camera");
    engine().LoadSceneNow(engine().BuildIndexOf("lvl 2"));  // straight in, no menu on the way
    Frame();
    GameObject* runner = GameObject::FindWithTag("Player");
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->name(), "Main Camera");
    const auto* player = runner->GetComponent<Player>();
    for (const MaterialPtr& m : player->materials)
      EXPECT_EQ(m->color(), kRunnerColors[size_t(c.expected)]) << c.index;
    // The host still reaches the real camera: the bridge answers the flag query.
    EXPECT_EQ(GameObject::Find("Main Camera")->GetComponent<Service>(), Service::instance.get());
  }
}

}  // namespace
}  // namespace sg
