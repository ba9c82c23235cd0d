/*
 * Checks how a race ends in its two game modes, each inside and outside a tournament. The tests
 * drive no cars: they hand out laps through CompleteLap in a chosen order, which fixes the places
 * exactly. Game mode 0 is a race to three laps, and mode 1 drops the last car on each lap until
 * one is left. The outcome is then read from the result panel, banners, stored points, explosions
 * and the cars still in the scene. Cars are removed over time, so the elimination tests run frames
 * between laps.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "party/car_race/race_fixture.h"
#include "party/support/slot_indices.h"
#include "platform/core/game_object.h"

namespace sg {
namespace {

using namespace testing::slots;

class RaceEndTest : public testing::RaceFixture {
 protected:
  // Idle human cars only: the laps in these tests are the ones the test drives.
  void Start(int cars, int gameMode, bool tournament) {
    StartRace("RaceMap1", {cars, 0, gameMode, tournament, false});
    RunToGreenLight();
  }
  void Laps(int slot, int n) {
    for (int i = 0; i < n; ++i)
      CompleteLap(slot);
  }
  // Which colours are still racing.
  std::array<bool, 4> Racing() {
    // A car whose destruction is pending already counts as out, because Car() returns null for it.
    std::array<bool, 4> in{};
    for (int slot = 0; slot < 4; ++slot)
      in[size_t(slot)] = Car(slot) != nullptr;
    return in;
  }
  bool ResultShown() { return match().GameOverPanel->activeSelf(); }
};

// Counts the explosions the race left in the scene.
int CountExplosions() {
  // Explosions are told apart by object name. They add up over the race, so the number expected is
  // the total of cars lost so far.
  int n = 0;
  for (GameObject* go : GameObject::FindGameObjectsWithTag("Untagged"))
    n += go->name() == "Explosion(Clone)" ? 1 : 0;
  return n;
}

TEST_F(RaceEndTest, OutsideATournamentTheFirstThirdLapEndsTheRaceAtOnce) {
  Start(4, 0, false);
  Laps(kBlue, 2);
  Laps(kRed, 2);
  // Two cars with two laps each do not end the race: it takes one car with three.
  EXPECT_FALSE(ResultShown());
  CompleteLap(kBlue);
  EXPECT_TRUE(ResultShown());
  EXPECT_EQ(Banners(), (std::array<bool, 4>{false, true, false, false}));
  EXPECT_EQ(race().ListNumber, 1);
  EXPECT_EQ(race().PlayerName, "PlayerBlue");
  for (int slot = 0; slot < 4; ++slot)
    EXPECT_FALSE(Participant(slot)->IsSMove) << slot;
  EXPECT_EQ(Adverts(), 1);
  // A later finish changes nothing.
  Participant(kRed)->IsSMove = true;
  // Red's crossings would be ignored while it is stopped, so IsSMove was set again to make this
  // third lap reach the finish rule.
  CompleteLap(kRed);
  EXPECT_EQ(Banners(), (std::array<bool, 4>{false, true, false, false}));
  EXPECT_EQ(Adverts(), 1);
  EXPECT_FALSE(match().GameOverButtons->activeSelf());
  RunSeconds(2.05);
  EXPECT_TRUE(match().GameOverButtons->activeSelf());
  // The -1 entries mean that no points were stored: that happens in a tournament only.
  EXPECT_EQ(ResultKeys(), (std::array<int, 4>{-1, -1, -1, -1}));
}

TEST_F(RaceEndTest, InATournamentEveryCarFinishesAndScoresByItsPlace) {
  Start(4, 0, true);
  const int order[] = {kBlue, kYellow, kRed, kGreen};
  for (int i = 0; i < 4; ++i) {
    Laps(order[i], 3);
    EXPECT_FALSE(Participant(order[i])->IsSMove) << "a finished car stops where it is";
    EXPECT_EQ(Adverts(), i + 1) << "an advert at each finish";
    // The result waits for the last of the four cars, unlike outside a tournament.
    EXPECT_EQ(ResultShown(), i == 3) << i;
    if (i < 3) {
      EXPECT_TRUE(Participant(order[3])->IsSMove) << "the others race on";
    }
  }
  EXPECT_EQ(match().Names,
            (std::vector<std::string>{"PlayerBlue", "PlayerYellow", "PlayerRed", "PlayerGreen"}));
  EXPECT_EQ(Banners(), (std::array<bool, 4>{false, true, false, false}));
  // Listed by slot, not by place: blue came first for 3 points, yellow second for 2, red third for
  // 1 and green last for 0, which gives red 1, blue 3, green 0, yellow 2.
  EXPECT_EQ(ResultKeys(), (std::array<int, 4>{1, 3, 0, 2}));
  // The two waits place the change of scene between 2.9 and 3.1 s after the last finish.
  RunSeconds(2.9);
  EXPECT_EQ(engine().activeSceneName(), "RaceMap1");
  RunSeconds(0.2);
  EXPECT_EQ(engine().activeSceneName(), "TournamentScene");
}

TEST_F(RaceEndTest, InATournamentTwoCarsScoreThreeAndNothing) {
  Start(2, 0, true);
  Laps(kBlue, 3);
  EXPECT_FALSE(ResultShown());
  Laps(kRed, 3);
  // Second of two is last and gets 0, not the 2 points that second of four earns. The colours that
  // did not race are stored as 0 too.
  EXPECT_EQ(ResultKeys(), (std::array<int, 4>{0, 3, 0, 0}));
}

TEST_F(RaceEndTest, EliminationWithFourCarsLosesOneCarPerLap) {
  Start(4, 1, false);
  EXPECT_EQ(race().NeedPlayersCount, 4);
  // Lap 1: the fourth car is out as soon as the third one is in.
  Laps(kGreen, 1);
  Laps(kRed, 1);
  EXPECT_EQ(Racing(), (std::array<bool, 4>{true, true, true, true}));
  Laps(kBlue, 1);
  Frame();
  EXPECT_EQ(Racing(), (std::array<bool, 4>{true, true, true, false}));
  EXPECT_EQ(CountExplosions(), 1);
  // The list of players is shortened a little after the car has gone, so the next lap is not
  // handed out until then.
  RunSeconds(0.25);
  EXPECT_EQ(race().Players.size(), 3u);
  // Lap 2: the third car of three is out.
  Laps(kRed, 1);
  Laps(kGreen, 1);
  Frame();
  EXPECT_EQ(Racing(), (std::array<bool, 4>{true, false, true, false}));
  RunSeconds(0.25);
  // Lap 3: the first of the pair wins and the other explodes.
  EXPECT_FALSE(ResultShown());
  Laps(kGreen, 1);
  Frame();
  EXPECT_TRUE(ResultShown());
  EXPECT_EQ(Racing(), (std::array<bool, 4>{false, false, true, false}));
  EXPECT_EQ(Banners(), (std::array<bool, 4>{false, false, true, false}));
  // One each for yellow, blue and red, the three cars that lost.
  EXPECT_EQ(CountExplosions(), 3);
}

TEST_F(RaceEndTest, EliminationWithThreeCarsIsWonOnLapTwo) {
  Start(3, 1, false);
  EXPECT_EQ(race().NeedPlayersCount, 3);
  Laps(kBlue, 1);
  Laps(kGreen, 1);
  Frame();
  EXPECT_EQ(Racing(), (std::array<bool, 4>{false, true, true, false}));
  // The number of cars needed falls with each loss, so the next lap is decided between two.
  EXPECT_EQ(race().NeedPlayersCount, 2);
  RunSeconds(0.25);
  Laps(kGreen, 1);
  Frame();
  EXPECT_TRUE(ResultShown());
  EXPECT_EQ(Banners(), (std::array<bool, 4>{false, false, true, false}));
  EXPECT_EQ(Racing(), (std::array<bool, 4>{false, false, true, false}));
}

TEST_F(RaceEndTest, EliminationWithTwoCarsIsWonOnLapOne) {
  Start(2, 1, false);
  Laps(kBlue, 1);
  Frame();
  EXPECT_TRUE(ResultShown());
  EXPECT_EQ(Banners(), (std::array<bool, 4>{false, true, false, false}));
  EXPECT_EQ(Racing(), (std::array<bool, 4>{false, true, false, false}));
  EXPECT_EQ(CountExplosions(), 1);
}

TEST_F(RaceEndTest, EliminationInATournamentEndsWithItsWinner) {
  Start(3, 1, true);
  Laps(kRed, 1);
  Laps(kBlue, 1);
  RunSeconds(0.25);
  Laps(kBlue, 1);
  Frame();
  EXPECT_TRUE(ResultShown());
  // Elimination stores 3 for the winner and 0 for the rest, whatever lap they went out on: red
  // lasted until lap two and still gets 0.
  EXPECT_EQ(ResultKeys(), (std::array<int, 4>{0, 3, 0, 0}));
}

TEST_F(RaceEndTest, TheMenuButtonReopensTheRaceMaps) {
  Start(4, 0, false);
  Laps(kRed, 3);
  RunSeconds(2.1);
  match().MainMenuButton();
  // The first frame carries out the change to the menu scene, the second lets the menu open its
  // panel.
  Frame();
  EXPECT_EQ(engine().activeSceneName(), "menu");
  Frame();
  EXPECT_TRUE(GameObject::Find("RaceMaps") != nullptr) << "the car race's map panel is open";
}

}  // namespace
}  // namespace sg
