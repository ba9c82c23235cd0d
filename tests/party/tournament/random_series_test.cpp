/*
 * Compares the pool and the draws of a random series with the mini-game catalogue. The pool is
 * every four-colour game until enough of them are registered as built, then just those. The
 * catalogue and the built list outlive a single test, so the fixture fills the first and empties
 * the second.
 */
#include "party/framework/tournament/random_series.h"

#include <gtest/gtest.h>

#include <set>

#include "app/build_list/build_list.h"
#include "party/framework/tournament/built_mini_games.h"
#include "platform/random/random.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

class RandomSeriesTest : public testing::EngineFixture {
 protected:
  // The list is emptied after the rows are registered, so a test starts with a full catalogue and
  // nothing built.
  RandomSeriesTest() {
    RegisterPartyMiniGames();
    BuiltMiniGames::Clear();
  }
  ~RandomSeriesTest() override { BuiltMiniGames::Clear(); }
};

std::set<MiniGame> FourColourGames() {
  std::set<MiniGame> games;
  for (const MiniGameInfo& game : PartyMiniGames::All()) {
    if (game.table == TableKind::kFourColours)
      games.insert(game.id);
  }
  return games;
}

// Drops order and repeats, for checks where only membership counts.
std::set<MiniGame> AsSet(const std::vector<MiniGame>& games) {
  return {games.begin(), games.end()};
}

TEST_F(RandomSeriesTest, ThePoolIsTheBuiltFourColourGamesOnceThereAreEnough) {
  EXPECT_EQ(FourColourGames().size(), 13u);
  EXPECT_EQ(AsSet(RandomSeriesPool(3)), FourColourGames());

  // Three games are registered but just two count, which is below the three asked for, so the pool
  // stays complete.
  BuiltMiniGames::Register(MiniGame::kCarRace);
  BuiltMiniGames::Register(MiniGame::kSoccer);  // a team game never counts
  BuiltMiniGames::Register(MiniGame::kSumo);
  EXPECT_EQ(AsSet(RandomSeriesPool(3)), FourColourGames());

  // The third game that counts switches the pool over; its second registration adds no entry.
  BuiltMiniGames::Register(MiniGame::kGhost);
  BuiltMiniGames::Register(MiniGame::kGhost);
  EXPECT_EQ(RandomSeriesPool(3),
            (std::vector<MiniGame>{MiniGame::kCarRace, MiniGame::kSumo, MiniGame::kGhost}));
  EXPECT_EQ(BuiltMiniGames::All().size(), 4u);
}

TEST_F(RandomSeriesTest, ASeriesHoldsDifferentGamesEachOnOneOfItsMaps) {
  std::set<std::string> raceTracks;
  for (uint64_t seed = 1; seed <= 300; ++seed) {
    Random::InitState(seed);
    const std::vector<std::string> series = DrawRandomSeries(3);
    ASSERT_EQ(series.size(), 3u);
    std::set<MiniGame> games;
    for (const std::string& scene : series) {
      const MiniGameInfo* game = PartyMiniGames::OfScene(scene);
      ASSERT_NE(game, nullptr) << scene;
      EXPECT_EQ(game->table, TableKind::kFourColours) << scene;
      games.insert(game->id);
      if (game->id == MiniGame::kCarRace)
        raceTracks.insert(scene);
    }
    // Two maps of one game would share an id and leave fewer than three.
    EXPECT_EQ(games.size(), 3u) << seed;
  }
  EXPECT_EQ(raceTracks.size(), 6u);
}

TEST_F(RandomSeriesTest, TheCatalogueFindsEachGameByItsId) {
  for (const MiniGameInfo& game : PartyMiniGames::All())
    EXPECT_EQ(PartyMiniGames::Info(game.id).english, game.english);
  EXPECT_EQ(PartyMiniGames::All().size(), 16u);
}

TEST_F(RandomSeriesTest, SceneTitlesNameTheGameAndItsMap) {
  EXPECT_EQ(PartyMiniGames::Title("Sumo", false), "相扑 · Sumo");
  EXPECT_EQ(PartyMiniGames::Title("RaceMap3", false), "赛车 3 · Car Race 3");
  // The number is the map's place in its game, not part of the scene name. A scene outside the
  // catalogue keeps its own name.
  EXPECT_EQ(PartyMiniGames::Title("SampleScene", true), "Stickman Run 1");
  EXPECT_EQ(PartyMiniGames::Title("TankFlag2", true), "Capture the Flag 2");
  EXPECT_EQ(PartyMiniGames::Title("menu", true), "menu");
  EXPECT_EQ(PartyMiniGames::TableScene(PartyMiniGames::OfScene("Soccer")->table),
            "TournamentSceneVS");
  EXPECT_EQ(PartyMiniGames::TableScene(PartyMiniGames::OfScene("TankDeathmatch1")->table), "");
}

}  // namespace
}  // namespace sg
