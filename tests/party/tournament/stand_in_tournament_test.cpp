#include <gtest/gtest.h>

#include <string>

#include "party/framework/party_keys.h"
#include "party/support/ui_queries.h"
#include "party/tournament/tournament_fixture.h"

namespace sg {
namespace {

using testing::FindActiveButton;
using testing::Press;

class StandInTournamentTest : public testing::TournamentFixture {};

TEST_F(StandInTournamentTest, AStandInInsideATournamentGoesOnToItsTableWithNoPoints) {
  struct Case {
    const char* scene;
    const char* table;
  };
  const Case cases[] = {{"Sumo", "TournamentScene"},     {"RaceMap2", "TournamentScene"},
                        {"TankMap7", "TournamentScene"}, {"RunMap3", "TournamentScene"},
                        {"Soccer", "TournamentSceneVS"}, {"TankFlag1", "TournamentSceneVS"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    PlayerPrefs::SetInt("IsCups", 1);
    // The last match's points are still stored: the stand-in's result replaces them.
    for (std::string_view key : party_keys::kNewCount)
      PlayerPrefs::SetInt(key, 3);
    Open(c.scene);
    Frame();
    ASSERT_TRUE(Press("ContinueTournament"));
    Frame();
    EXPECT_EQ(scene(), c.table);
    for (std::string_view key : party_keys::kNewCount)
      EXPECT_EQ(PlayerPrefs::GetInt(key, -1), 0) << key;
  }
}

TEST_F(StandInTournamentTest, OutsideATournamentOrForOtherScenesThereIsNoWayOnToATable) {
  Open("Sumo");
  Frame();
  EXPECT_EQ(FindActiveButton("ContinueTournament"), nullptr);
  EXPECT_NE(FindActiveButton("BackToHub"), nullptr);

  PlayerPrefs::SetInt("IsCups", 1);
  for (const char* scene : {"TankDeathmatch1", "Intro", "chiji"}) {
    Open(scene);
    Frame();
    EXPECT_EQ(FindActiveButton("ContinueTournament"), nullptr) << scene;
  }
}

}  // namespace
}  // namespace sg
