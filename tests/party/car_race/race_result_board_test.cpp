/*
 * Drives a race on RaceMap1 lap by lap through the fixture and compares the visible rows of the
 * result board with exact strings. Start has to come before Laps, because it loads the race and
 * runs it to the green light. Rows are read from the texts on the board, so their order, wording
 * and visibility are checked together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "party/car_race/race_fixture.h"
#include "party/minigames/car_race/race_result_board.h"
#include "party/support/slot_indices.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace sg {
namespace {

using namespace testing::slots;

class RaceResultBoardTest : public testing::RaceFixture {
 protected:
  void Start(int gameMode) {
    StartRace("RaceMap1", {4, 0, gameMode, false, false});
    RunToGreenLight();
  }
  void Laps(int slot, int n) {
    for (int i = 0; i < n; ++i)
      CompleteLap(slot);
  }
  // The shown rows: "place name detail".
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (const RaceResultBoard::Row& row : race().ResultBoard->Rows) {
      if (row.root && row.root->activeSelf())
        rows.push_back(row.place->text + " " + row.name->text + " " + row.detail->text);
    }
    return rows;
  }
};

TEST_F(RaceResultBoardTest, TheResultListsEveryCarByItsProgress) {
  PlayerPrefs::SetString("Language", "English");
  Start(0);
  Laps(kGreen, 2);
  Laps(kRed, 1);
  Laps(kBlue, 3);  // the winner ends the race
  // The lap counts 3, 2, 1 and 0 all differ, so the order needs no tie-break.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1st Blue 3 laps", "2nd Green 2 laps",
                                              "3rd Red 1 lap", "4th Yellow 0 laps"}));
}

TEST_F(RaceResultBoardTest, AnEliminationResultListsTheCarsOutLastOutFirst) {
  PlayerPrefs::SetString("Language", "English");
  Start(1);
  // Lap 1: yellow is last and goes out; lap 2: green.
  Laps(kBlue, 1);
  Laps(kRed, 1);
  Laps(kGreen, 1);
  RunSeconds(0.3);
  Laps(kBlue, 1);
  Laps(kRed, 1);
  RunSeconds(0.3);
  // Red has completed two laps when blue finishes its third, so red counts as out in lap 3.
  Laps(kBlue, 1);  // blue wins; red, the last of the final two, goes out
  EXPECT_EQ(Rows(),
            (std::vector<std::string>{"1st Blue 3 laps", "2nd Red out in lap 3",
                                      "3rd Green out in lap 2", "4th Yellow out in lap 1"}));
}

}  // namespace
}  // namespace sg
