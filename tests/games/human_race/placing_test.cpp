/*
 * Tests who is knocked out, who wins and what is saved, without a course or moving runners. Build
 * puts together the runners, the race managers and the real level interface, and Cross reports a
 * finish crossing straight to a runner's tracker. PlaceManager turns the crossings into lap ends
 * and leaderboard rows, and a repeating check finds the winner once one runner is left. That check
 * needs time to pass, so the tests cross first and then run the clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ui_kit.h"
#include "games/human_race/character_effects.h"
#include "games/human_race/character_movement.h"
#include "games/human_race/hu_man_game_manager.h"
#include "games/human_race/human_keys.h"
#include "games/human_race/place_manager.h"
#include "games/human_race/place_tracker.h"
#include "games/human_race/scenes/level_ui.h"
#include "games/human_race/ui_leader_panel.h"
#include "games/human_race/ui_manager.h"
#include "games/human_race/ui_menu_progress_bar.h"
#include "games/human_race/ui_player_info.h"
#include "games/human_race/ui_players_info.h"
#include "platform/physics3d/box_collider.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/service.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

// A level without a course: named runners (the first is the player's), the race managers and the
// level's real user interface. Crossings are reported the way the finish trigger does.
class PlacingTest : public testing::EngineFixture {
 protected:
  RecordingHost& host() { return dynamic_cast<RecordingHost&>(engine().host().activity()); }
  // The first name is the player's. Its object is created as "Player" and renamed at the end,
  // after the same name has been stored in the preferences.
  void Build(const std::vector<std::string>& names) {
    World::Current().BeginBatch();
    ui::MakeMainCamera(Color::Black())->AddComponent<Service>();
    GameObject* players = GameObject::Create("Players");
    for (size_t i = 0; i < names.size(); ++i) {
      GameObject* go = GameObject::Create(i == 0 ? "Player" : names[i], players);
      if (i == 0)
        go->SetTag("Player");
      go->AddComponent<CharacterEffects>();
      go->AddComponent<CharacterMovement>();
      go->AddComponent<PlaceTracker>();
      runners.push_back(go);
    }
    GameObject* race = GameObject::Create("GameManager");
    race->AddComponent<HuManGameManager>();
    race->AddComponent<PlaceManager>();
    human_scene::BuildLevelUi(nullptr);
    finish = GameObject::Create("Finish");
    finish->SetTag("Finish");
    finishCollider = finish->AddComponent<BoxCollider>();
    finishCollider->SetIsTrigger(true);
    World::Current().EndBatch();
    PlayerPrefs::SetString(human_keys::kPlayerName, names[0]);
    runners[0]->SetName(names[0]);
    Frame();
  }
  // Calls the handler directly, so crossings happen in exactly the order given and no time passes
  // between them.
  void Cross(size_t runner) {
    runners[runner]->GetComponent<PlaceTracker>()->OnTriggerEnter(*finishCollider);
  }
  // Rows are read in child order, top row first, as in "8. G".
  std::vector<std::string> Leaderboard() const {
    std::vector<std::string> rows;
    for (Transform* row : UI_Manager::instance->leaderBoard->transform().children()) {
      auto* panel = row->gameObject().GetComponent<UI_LeaderPanel>();
      rows.push_back(panel->place->text + " " + panel->playerName->text);
    }
    return rows;
  }
  // Ranking rows top-down: the name, with "x" when its knocked-out marker shows.
  std::vector<std::string> Ranking() const {
    std::vector<std::string> rows;
    for (const auto& row : UI_PlayersInfo::instance->playersInfoList)
      rows.push_back(row->playerName->text + (row->text->activeSelf() ? " x" : ""));
    return rows;
  }
  std::vector<std::string> StillRacing() const {
    std::vector<std::string> out;
    for (const Ref<GameObject>& r : runners) {
      // A knocked-out runner can stay alive until its pending destruction is carried out, so it is
      // left out here as well.
      if (r && !r->isDestroyPending())
        out.push_back(r->name());
    }
    return out;
  }

  // Holds Refs because runners are destroyed during a race; a Ref to a destroyed one tests false.
  std::vector<Ref<GameObject>> runners;
  GameObject* finish = nullptr;
  BoxCollider* finishCollider = nullptr;
};

TEST_F(PlacingTest, LapEndsKnockOutTheRunnersThatDidNotCross) {
  struct Case {
    const char* what;
    std::vector<std::string> names;
    std::vector<size_t> crossings;
    std::vector<std::string> racing;       // after the crossings
    std::vector<std::string> leaderboard;  // newest row first
    std::vector<std::string> ranking;
  };
  // Crossings are indexes into names. In the first row 3, 1, 0, 2, 5, 4, 6 are C, A, P, B, E, D,
  // F; that order becomes the ranking, and G, who never crossed, is knocked out as 8th. In the
  // second row A's two crossings make up the two that end a lap of three, so both P and B go out.
  const Case cases[] = {
      {"eight runners: the seventh crossing ends the lap",
       {"P", "A", "B", "C", "D", "E", "F", "G"},
       {3, 1, 0, 2, 5, 4, 6},
       {"P", "A", "B", "C", "D", "E", "F"},
       {"8. G"},
       {"C", "A", "P", "B", "E", "D", "F", "G x"}},
      {"a runner that crosses twice ends the lap early: two out, both placed 3rd, both listed",
       {"P", "A", "B"},
       {1, 1},
       {"A"},
       {"3. B", "3. P"},
       {"A", "P x", "B x"}},
      {"two left: the first crossing knocks out the other",
       {"P", "A"},
       {0},
       {"P"},
       {"2. A"},
       {"P", "A x"}},
      {"second lap of three: every runner needs two crossings now",
       {"P", "A", "B"},
       {0, 1, 0, 1},
       {"P", "A"},
       {"3. B"},
       {"P", "A", "B x"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The Refs belong to the old engine, so they go first. The reset then destroys that engine
    // before the new one is constructed; a plain assignment would have both alive for a moment.
    runners.clear();
    engine_.reset();
    engine_ = std::make_unique<Engine>(EngineConfig{});
    Build(c.names);
    for (size_t i : c.crossings)
      Cross(i);
    EXPECT_EQ(StillRacing(), c.racing);
    EXPECT_EQ(Leaderboard(), c.leaderboard);
    EXPECT_EQ(Ranking(), c.ranking);
  }
}

TEST_F(PlacingTest, TheLastRunnerWinsOnceAndThePlayerWhoStayedInSavesTheLevel) {
  Build({"P", "A"});
  Cross(0);
  // The crossing knocks A out; the repeating check then needs a moment to see that P is alone.
  RunSeconds(0.3);
  EXPECT_TRUE(PlaceManager::instance->winnerFound());
  EXPECT_EQ(Leaderboard(), (std::vector<std::string>{"1. P", "2. A"}));
  // Nothing was stored before, so the race counts as scene 1 and scene 2 comes next.
  EXPECT_EQ(PlayerPrefs::GetInt(human_keys::kNextScene, 0), 2);
  // Long enough for the winner's sequence to end in the game over panel, and for a repeated win to
  // show as a third row.
  RunSeconds(5);
  EXPECT_EQ(Leaderboard().size(), 2u) << "the winner is found once";
  EXPECT_TRUE(UI_Manager::instance->gameOverVisible());
  EXPECT_EQ(UI_Manager::instance->NextButtonText->text, "下一场");
  EXPECT_EQ(host().CountOf("show_Inter_Ad"), 1);
}

TEST_F(PlacingTest, ThePlayerKnockedOutSeesTheGameOverAtOnceAndSavesNothing) {
  Build({"P", "A", "B"});
  // Two crossings end the lap of three and leave out P. No time passes before the checks, so the
  // panel must appear within the crossing call itself.
  Cross(1);
  Cross(2);
  EXPECT_FALSE(PlaceManager::instance->bl);
  EXPECT_TRUE(UI_Manager::instance->gameOverVisible());
  EXPECT_EQ(UI_Manager::instance->NextButtonText->text, "重新开始");
  // Asks for the key itself, since a default value would hide whether anything had been saved.
  EXPECT_FALSE(PlayerPrefs::HasKey(human_keys::kNextScene));
  EXPECT_EQ(host().CountOf("show_Inter_Ad"), 1);
  // The bots race on; the winner's sequence shows the panel and asks for an advert again.
  RunSeconds(0.3);
  // Two runners are left, so A's single crossing ends the lap and knocks out B.
  Cross(1);
  RunSeconds(5);
  // Places count down as runners leave: P went out of three, B out of two, and A is left as 1st.
  EXPECT_EQ(Leaderboard(), (std::vector<std::string>{"1. A", "2. B", "3. P"}));
  EXPECT_FALSE(PlayerPrefs::HasKey(human_keys::kNextScene));
  EXPECT_EQ(host().CountOf("show_Inter_Ad"), 2);
}

TEST_F(PlacingTest, AWinnerCheckWithNoRunnerLeftKeepsChecking) {
  World::Current().BeginBatch();
  GameObject::Create("GameManager")->AddComponent<PlaceManager>();
  World::Current().EndBatch();
  // Time for the check to run with no runner in the scene: it must neither declare a winner nor
  // stop repeating.
  RunSeconds(1);
  EXPECT_FALSE(PlaceManager::instance->winnerFound());
  EXPECT_TRUE(PlaceManager::instance->IsInvoking("CheckForWinner"));
}

TEST_F(PlacingTest, AWonRaceStoresTheNextLevelAndSceneTenIsFollowedByOne) {
  struct Case {
    int nextLevel;  // 0: not stored
    int nextScene;
    int currentAfter, nextLevelAfter, nextSceneAfter;
  };
  // The stored next level becomes the current one and both numbers move up: 5 with scene 4 gives
  // current 5, next 6, scene 5. Scenes wrap after 10 while levels go on counting, so 23 with scene
  // 2 gives 24 and scene 3. With nothing stored the result is that of level 2 and scene 1.
  const Case cases[] = {
      {0, 0, 2, 3, 2},  // fresh install
      {5, 4, 5, 6, 5},     {10, 9, 10, 11, 10},
      {11, 10, 11, 12, 1},  // "lvl 10" is followed by "lvl 1"
      {23, 2, 23, 24, 3},
  };
  Build({"P", "A"});
  auto* manager = HuManGameManager::instance.get();
  for (const Case& c : cases) {
    PlayerPrefs::DeleteAll();
    // For the first row the keys stay absent, so Save has to work from its defaults.
    if (c.nextLevel != 0) {
      PlayerPrefs::SetInt(human_keys::kNextLevel, c.nextLevel);
      PlayerPrefs::SetInt(human_keys::kNextScene, c.nextScene);
    }
    manager->Save();
    EXPECT_EQ(human_keys::CurrentLevel(), c.currentAfter) << c.nextLevel;
    EXPECT_EQ(human_keys::NextLevel(), c.nextLevelAfter) << c.nextLevel;
    EXPECT_EQ(human_keys::NextScene(), c.nextSceneAfter) << c.nextLevel;
  }
  // Stops before the next line would go through an empty reference; after a win the bar must be
  // full.
  ASSERT_TRUE(manager->ui_MenuProgressBar);
  EXPECT_FLOAT_EQ(manager->ui_MenuProgressBar->progressBar->fillAmount, 1);
}

}  // namespace
}  // namespace sg
