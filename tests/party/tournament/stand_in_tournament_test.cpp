#include <gtest/gtest.h>

#include <string>

#include "party/framework/party_keys.h"
#include "party/framework/tournament/party_mini_games.h"
#include "party/support/ui_queries.h"
#include "party/tournament/tournament_fixture.h"
#include "shell/stand_in.h"

namespace sg {
namespace {

using testing::FindActiveButton;
using testing::Press;

class StandInTournamentTest : public testing::TournamentFixture {};

// Every party scene that is still a stand-in, whichever games are built by now.
TEST_F(StandInTournamentTest, AStandInInsideATournamentGoesOnToItsTableWithNoPoints) {
  for (const MiniGameInfo& game : PartyMiniGames::All()) {
    if (game.table == TableKind::kNone)
      continue;
    for (const std::string& name : game.scenes) {
      SCOPED_TRACE(name);
      PlayerPrefs::SetInt("IsCups", 1);
      // The last match's points are still stored: the stand-in's result replaces them.
      for (std::string_view key : party_keys::kNewCount)
        PlayerPrefs::SetInt(key, 3);
      Open(name);
      Frame();
      if (!StandIn::IsActive())
        continue;
      ASSERT_TRUE(Press("ContinueTournament"));
      Frame();
      EXPECT_EQ(scene(),
                game.table == TableKind::kTwoTeams ? "TournamentSceneVS" : "TournamentScene");
      for (std::string_view key : party_keys::kNewCount)
        EXPECT_EQ(PlayerPrefs::GetInt(key, -1), 0) << key;
    }
  }
}

TEST_F(StandInTournamentTest, OutsideATournamentOrForOtherScenesThereIsNoWayOnToATable) {
  Open("Sumo");
  Frame();
  EXPECT_EQ(FindActiveButton("ContinueTournament"), nullptr);
  if (StandIn::IsActive()) {
    EXPECT_NE(FindActiveButton("BackToMenu"), nullptr);
  }

  PlayerPrefs::SetInt("IsCups", 1);
  for (const char* scene : {"TankDeathmatch1", "Intro", "chiji"}) {
    Open(scene);
    Frame();
    EXPECT_EQ(FindActiveButton("ContinueTournament"), nullptr) << scene;
  }
}

}  // namespace
}  // namespace sg
