#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/build_list/build_list.h"
#include "party/framework/party_keys.h"
#include "party/framework/tournament/built_mini_games.h"
#include "party/framework/tournament/party_mini_games.h"
#include "party/support/ui_queries.h"
#include "party/tournament/tournament_fixture.h"
#include "shell/stand_in.h"

namespace sg {
namespace {

using testing::FindActiveButton;
using testing::Press;

// Every game is built, so the rows of a four-colour game and of a two-team game are made
// stand-ins again, as they were before their games were built, on an engine restarted on the
// build list that gives.
class StandInTournamentTest : public testing::TournamentFixture {
 protected:
  StandInTournamentTest() {
    RegisterPartyMiniGames();  // the rows as the app has them (the base fixture cleared them)
    for (MiniGame id : {MiniGame::kSumo, MiniGame::kSoccer}) {
      MiniGameInfo row = PartyMiniGames::Info(id);
      row.built = false;
      for (MiniGameMap& map : row.maps)
        map.build = nullptr;
      PartyMiniGames::Register(std::move(row));
    }
    engine_.reset();
    EngineConfig config;
    config.seed = 7;
    config.scenes = AppScenes();
    engine_ = std::make_unique<Engine>(std::move(config));
    BuiltMiniGames::Clear();
  }
  ~StandInTournamentTest() override { RegisterPartyMiniGames(); }
};

// Every party scene that is a stand-in.
TEST_F(StandInTournamentTest, AStandInInsideATournamentGoesOnToItsTableWithNoPoints) {
  int standIns = 0;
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
      ++standIns;
      ASSERT_TRUE(Press("ContinueTournament"));
      Frame();
      EXPECT_EQ(scene(),
                game.table == TableKind::kTwoTeams ? "TournamentSceneVS" : "TournamentScene");
      for (std::string_view key : party_keys::kNewCount)
        EXPECT_EQ(PlayerPrefs::GetInt(key, -1), 0) << key;
    }
  }
  // Sumo's map and soccer's: one of each table.
  EXPECT_EQ(standIns, int(PartyMiniGames::Info(MiniGame::kSumo).scenes.size() +
                          PartyMiniGames::Info(MiniGame::kSoccer).scenes.size()));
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
