// How a tank battle ends: places and tournament points by destruction order (same-frame pairs
// share the better place), the tie, and the time limit.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "party/framework/match_scoring.h"
#include "party/framework/menu_controller.h"
#include "party/minigames/tanks/tank_game_controller.h"
#include "party/tanks/tank_fixture.h"
#include "platform/core/game_object.h"
#include "platform/scene/scene_manager.h"

namespace sg::testing {
namespace {

// Rows below are filled by position, so the field order matters. Slots run red, blue, green,
// yellow.
struct DestructionCase {
  const char* name;
  int playerNumers;
  int needBot;
  std::vector<std::vector<int>> frames;  // slots destroyed together, frame after frame
  std::array<int, 4> points;             // "RedNewCount".."YellowNewCount"
  bool tie;
};

class TankTournamentTest : public TankFixture,
                           public ::testing::WithParamInterface<DestructionCase> {};

TEST_P(TankTournamentTest, PointsFollowTheOrderOfDestruction) {
  const DestructionCase& c = GetParam();
  StartMatch({.playerNumers = c.playerNumers, .needBot = c.needBot, .tournament = true});
  RunToStart();
  // Tanks of one inner list fall before the same Frame(), which makes them a pair; a frame between
  // them would give two separate places.
  for (const std::vector<int>& together : c.frames) {
    for (int slot : together)
      Core(slot)->DestroyTank();
    Frame();
  }
  Frame();
  ASSERT_TRUE(match().IsGameOver);
  EXPECT_EQ(ResultKeys(), c.points);
  EXPECT_EQ(match().GameOverTie->activeSelf(), c.tie);
  EXPECT_EQ(Adverts(), 1);
  RunSeconds(3.05);
  EXPECT_EQ(SceneManager::activeSceneName(), "TournamentScene");
}

// With four tanks the places pay 3, 2, 1 and 0. Red and blue falling together take third place, 1
// each, so nobody gets 0; green then gets 2 and yellow, left alone, 3. When the last two fall
// together there is no winner and both get 0, below blue's 1. With three tanks the first one out
// gets 0, not 1, and the empty fourth slot is stored as 0.
INSTANTIATE_TEST_SUITE_P(
    Orders, TankTournamentTest,
    ::testing::Values(
        DestructionCase{"RedBlueGreen", 4, 0, {{0}, {1}, {2}}, {0, 1, 2, 3}, false},
        DestructionCase{"RedAndBlueTogether", 4, 0, {{0, 1}, {2}}, {1, 1, 2, 3}, false},
        DestructionCase{"BlueAndGreenTogether", 1, 0, {{0}, {1, 2}}, {0, 2, 2, 3}, false},
        DestructionCase{"LastTwoTogether", 4, 0, {{0}, {1}, {2, 3}}, {0, 1, 0, 0}, true},
        DestructionCase{"TwoPlayers", 2, 0, {{1}}, {3, 0, 0, 0}, false},
        DestructionCase{"ThreePlayers", 3, 0, {{0}, {1}}, {0, 2, 3, 0}, false}),
    [](const auto& info) { return std::string(info.param.name); });

class TankBattleEndTest : public TankFixture {};

// Slots 0, 1 and 3 go in separate frames, so green, slot 2, survives. The advert count is read
// again two seconds later because a match that ended twice would show another.
TEST_F(TankBattleEndTest, TheLastTankStandingWinsOnceAndTheButtonsFollow) {
  StartMatch();
  RunToStart();
  Core(0)->DestroyTank();
  Frame();
  Core(1)->DestroyTank();
  Frame();
  Core(3)->DestroyTank();
  Frames(2);
  ASSERT_TRUE(match().IsGameOver);
  EXPECT_TRUE(match().WinObject[2]->activeSelf());
  EXPECT_FALSE(Core(2)->IsSMove) << "the survivor stops";
  EXPECT_EQ(Adverts(), 1);
  EXPECT_EQ(ResultKeys(), (std::array<int, 4>{-1, -1, -1, -1})) << "no tournament";
  RunSeconds(2.05);
  EXPECT_TRUE(match().GameOverButtons->activeSelf());
  EXPECT_EQ(Adverts(), 1);
}

TEST_F(TankBattleEndTest, TanksThatNeverMeetEndTheBattleAtTheLimitAsADraw) {
  StartMatch({.tournament = true});
  RunToStart();
  auto& game = *GameObject::Find("Main Camera")->GetComponent<TankGameController>();
  Core(0)->DestroyTank();
  // The limit counts from the start, just passed by RunToStart: one second short of it the match
  // still runs, and 0.1 s past it is over.
  RunSeconds(game.MatchLimit - 1);
  EXPECT_FALSE(match().IsGameOver);
  RunSeconds(1.1);
  ASSERT_TRUE(match().IsGameOver);
  EXPECT_TRUE(match().GameOverTie->activeSelf());
  // The three still standing share first place; red, out first, is last.
  EXPECT_EQ(ResultKeys(), (std::array<int, 4>{0, 3, 3, 3}));
}

TEST_F(TankBattleEndTest, TheMenuButtonReopensTheTankMapPanel) {
  StartMatch();
  RunToStart();
  for (int slot = 0; slot < 3; ++slot)
    Core(slot)->DestroyTank();
  Frames(2);
  RunSeconds(2.05);
  match().MainMenuButton();
  Frames(2);
  ASSERT_EQ(SceneManager::activeSceneName(), "menu");
  std::string panels;
  // One character per panel, a null entry reading as closed. "000100" therefore asks for six
  // panels with only index 3 open.
  for (const Ref<GameObject>& panel : MenuController::instance->Cam)
    panels += panel && panel->activeSelf() ? '1' : '0';
  EXPECT_EQ(panels, "000100");
}

// LimitResult is called directly, without a scene: the destroyed groups in order, then the
// survivors. Two survivors of four share first place for 3 each, so second place's 2 goes to
// nobody.
TEST(TankLimitResultTest, SurvivorsShareFirstPlaceAndTheOthersFollowByDestruction) {
  const SlotTable four = SlotTable::For(4, 0);
  EXPECT_EQ(TankGameController::LimitResult(four, {{0}, {1}}, {2, 3}).points,
            (std::array<int, 4>{0, 1, 3, 3}));
  EXPECT_EQ(TankGameController::LimitResult(four, {}, {0, 1, 2, 3}).points,
            (std::array<int, 4>{3, 3, 3, 3}));
  EXPECT_EQ(TankGameController::LimitResult(SlotTable::For(3, 0), {{2}}, {0, 1}).points,
            (std::array<int, 4>{3, 3, 0, 0}));
  EXPECT_TRUE(TankGameController::LimitResult(four, {}, {0, 1}).tie);
}

}  // namespace
}  // namespace sg::testing
