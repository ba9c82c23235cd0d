/*
 * Opens the case screens through the menu's buttons and follows them by the clock until the series
 * starts. The slots draw scene names, the reels open one after another, and at 4 s the first scene
 * is loaded while the second and third names go to the prefs. Times count from the clock restart
 * in `OpenKind`. The load takes the menu and its slots away, so names are read from the slots
 * before it and from the prefs after it.
 */
#include "party/framework/tournament/case_script.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "party/framework/menu_controller.h"
#include "party/framework/tournament/case_slot_reel.h"
#include "party/framework/tournament/random_level1.h"
#include "party/framework/tournament/random_level_tanks.h"
#include "party/support/ui_queries.h"
#include "party/tournament/tournament_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/random/random.h"

namespace sg {
namespace {

using testing::Press;

class CaseTest : public testing::TournamentFixture {
 protected:
  // A static value that outlives scenes and tests, so it is reset before each menu visit.
  void SetUp() override { MenuController::isOpenMap = 0; }
  // From the menu's game list to a tournament kind, for one player.
  void OpenKind(const std::string& kind) {
    Open("menu");
    Frame();
    ASSERT_TRUE(Press("TournamentButton"));
    ASSERT_TRUE(Press("Player1"));
    ASSERT_TRUE(Press(kind));
    RestartClock();
  }
  // The order found is taken as the order of the slots. The size check here does not stop the
  // caller, so a test that indexes the result asserts the size itself.
  template <class Slot>
  std::vector<Slot*> Slots() {
    std::vector<Slot*> slots = GameObject::FindObjectsOfType<Slot>();
    EXPECT_EQ(slots.size(), 3u);
    return slots;
  }
  std::vector<CaseSlotReel*> Reels() { return GameObject::FindObjectsOfType<CaseSlotReel>(); }
  // One letter for each reel, such as "oo-" when the first two are open.
  std::string OpenSlots() {
    std::string s;
    for (CaseSlotReel* reel : Reels())
      s += reel->open() ? 'o' : '-';
    return s;
  }
};

// The first slot draws in the first frame, the second at 1 s and the third at 2 s; the later times
// are checked from 0.05 s before.
TEST_F(CaseTest, TheTankCaseDrawsThreeDifferentMapsSlotsTwoAndThreeLater) {
  OpenKind("TournamentTanksRandom");
  std::vector<RandomLevelTanks*> slots = Slots<RandomLevelTanks>();
  ASSERT_EQ(slots.size(), 3u);
  Frame();
  EXPECT_NE(slots[0]->LevelName, "");
  EXPECT_EQ(slots[1]->LevelName, "");
  RunUntil(0.95);
  EXPECT_EQ(slots[1]->LevelName, "");
  RunUntil(1.05);
  EXPECT_NE(slots[1]->LevelName, "");
  EXPECT_EQ(slots[2]->LevelName, "");
  RunUntil(2.05);
  EXPECT_NE(slots[2]->LevelName, "");
}

TEST_F(CaseTest, TheTankMapsDifferForEverySeed) {
  OpenKind("TournamentTanksRandom");
  std::set<std::string> seen;
  for (uint64_t seed = 1; seed <= 150; ++seed) {
    SCOPED_TRACE(seed);
    // The first seed uses the case just opened. Later ones leave and come back to get a fresh
    // draw.
    if (seed > 1) {
      ASSERT_TRUE(Press("BackToTournamentsRandom"));
      ASSERT_TRUE(Press("TournamentTanksRandom"));
      RestartClock();
    }
    // Must come before the frame, in which the first slot already draws. Running to 2.1 s then
    // takes in the third draw at 2 s.
    Random::InitState(seed);
    Frame();
    RunUntil(2.1);
    std::set<std::string> maps;
    for (RandomLevelTanks* slot : Slots<RandomLevelTanks>()) {
      ASSERT_GE(slot->LevelNum, 0);
      ASSERT_LT(slot->LevelNum, 8);
      // The number counts from 0 and the scene name from 1: 7 is "TankMap8".
      EXPECT_EQ(slot->LevelName, "TankMap" + std::to_string(slot->LevelNum + 1));
      // The slot shows the picture of its map, and only that one.
      for (int i = 0; i < 8; ++i)
        EXPECT_EQ(slot->LevelSprite[i]->activeSelf(), i == slot->LevelNum);
      maps.insert(slot->LevelName);
      seen.insert(slot->LevelName);
    }
    EXPECT_EQ(maps.size(), 3u);
  }
  EXPECT_EQ(seen.size(), 8u);
}

TEST_F(CaseTest, TheCaseOpensItsSlotsInTurnThenStartsTheSeries) {
  OpenKind("TournamentTanksRandom");
  auto* script = GameObject::FindObjectOfType<CaseScript>();
  ASSERT_NE(script, nullptr);
  RunUntil(1);
  EXPECT_TRUE(script->Source->isPlaying());
  EXPECT_TRUE(script->Source->loop);
  const std::pair<double, const char*> opens[] = {{2.5, "o--"}, {3.0, "oo-"}, {3.5, "ooo"}};
  for (const auto& [at, expected] : opens) {
    RunUntil(at - 0.05);
    // At 2.95 s, for example, the second reel must not be open yet; at 3.05 s it must be.
    EXPECT_NE(OpenSlots(), expected) << at;
    RunUntil(at + 0.05);
    EXPECT_EQ(OpenSlots(), expected) << at;
  }
  EXPECT_FALSE(script->Source->loop);

  // Copied while the slots still exist; the load at 4 s destroys them.
  std::vector<std::string> maps;
  for (RandomLevelTanks* slot : Slots<RandomLevelTanks>())
    maps.push_back(slot->LevelName);
  ASSERT_EQ(maps.size(), 3u);
  RunUntil(3.95);
  EXPECT_EQ(scene(), "menu");
  EXPECT_FALSE(PlayerPrefs::HasKey("IsCups"));
  RunUntil(4.05);
  // The menu is gone with the case: what it stored is what counts.
  EXPECT_EQ(scene(), maps[0]);
  EXPECT_EQ(PlayerPrefs::GetInt("IsCups"), 1);
  EXPECT_EQ(PlayerPrefs::GetString("Level2name"), maps[1]);
  EXPECT_EQ(PlayerPrefs::GetString("Level3name"), maps[2]);
}

TEST_F(CaseTest, LeavingTheCaseBeforeItOpensStartsNothing) {
  OpenKind("TournamentRandom");
  auto* script = GameObject::FindObjectOfType<CaseScript>();
  ASSERT_NE(script, nullptr);
  // Halfway through the opening. Waiting on to 6 s then goes well past the 4 s at which the series
  // would have started.
  RunUntil(3);
  ASSERT_TRUE(Press("BackToTournamentsRandom"));
  RunUntil(6);
  EXPECT_EQ(scene(), "menu");
  EXPECT_FALSE(PlayerPrefs::HasKey("IsCups"));
  EXPECT_FALSE(script->Source->isPlaying());
}

TEST_F(CaseTest, TheRandomCaseHoldsThreeDifferentGamesAndStartsWithTheFirst) {
  OpenKind("TournamentRandom");
  std::vector<std::string> series;
  // Each game has one catalogue row, so two maps of the same game would give the same pointer and
  // a smaller set.
  std::set<const MiniGameInfo*> games;
  // Read without running a frame: unlike the tank slots, all three names are there as soon as the
  // case opens.
  for (RandomLevel1* slot : Slots<RandomLevel1>()) {
    const MiniGameInfo* game = PartyMiniGames::OfScene(slot->LevelName);
    ASSERT_NE(game, nullptr) << slot->LevelName;
    EXPECT_EQ(game->table, TableKind::kFourColours) << slot->LevelName;
    games.insert(game);
    series.push_back(slot->LevelName);
  }
  EXPECT_EQ(games.size(), 3u);
  RunUntil(4.05);
  EXPECT_EQ(scene(), series[0]);
  EXPECT_EQ(PlayerPrefs::GetString("Level2name"), series[1]);
  EXPECT_EQ(PlayerPrefs::GetString("Level3name"), series[2]);
  EXPECT_EQ(PlayerPrefs::GetInt("IsCups"), 1);
}

TEST_F(CaseTest, TheRandomCaseDrawsFromTheBuiltGamesOnceThereAreThree) {
  for (MiniGame game : {MiniGame::kCarRace, MiniGame::kSumo, MiniGame::kBomber})
    BuiltMiniGames::Register(game);
  // Three built games are just enough for one series, so every visit must give the same set,
  // whatever the draw.
  for (int visit = 0; visit < 10; ++visit) {
    OpenKind("TournamentRandom");
    std::set<MiniGame> games;
    for (RandomLevel1* slot : Slots<RandomLevel1>())
      games.insert(PartyMiniGames::OfScene(slot->LevelName)->id);
    EXPECT_EQ(games, (std::set<MiniGame>{MiniGame::kCarRace, MiniGame::kSumo, MiniGame::kBomber}));
  }
}

}  // namespace
}  // namespace sg
