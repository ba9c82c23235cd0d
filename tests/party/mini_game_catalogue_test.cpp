#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app/build_list/build_list.h"
#include "games/human_race/human_race_game.h"
#include "party/framework/menu_controller.h"
#include "party/framework/scenes/match_scene_builder.h"
#include "party/framework/tournament/chose_button_script.h"
#include "party/framework/tournament/mini_game_stand_ins.h"
#include "party/framework/tournament/party_mini_games.h"
#include "party/framework/tournament/random_series.h"
#include "party/support/ui_queries.h"
#include "platform/random/random.h"
#include "platform/ui/text.h"
#include "shell/stand_in.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

using testing::FindUnder;

// The scenes that are nobody's mini-game: the shell, the party collection's own screens and the
// other games of the hub.
std::set<std::string> NonPartyScenes() {
  std::set<std::string> scenes = {"Loading",
                                  "GameMain",
                                  "GameMain1",
                                  "Intro",
                                  "menu",
                                  "chiji",
                                  "LXZZ",
                                  "Gameplay",
                                  "MainMenu",
                                  "s1",
                                  "s2",
                                  "s3",
                                  "s4",
                                  "s5",
                                  "s6",
                                  "Paudium",
                                  "InGame",
                                  "TournamentScene",
                                  "TournamentSceneVS"};
  for (const SceneDefinition& scene : HumanRaceScenes())
    scenes.insert(scene.name);
  return scenes;
}

class CatalogueTest : public testing::EngineFixture {
 protected:
  CatalogueTest() : EngineFixture(AppBuildList()) {}
  ~CatalogueTest() override {
    // Rows a test replaced go back to what the app registers.
    for (MiniGameInfo& row : MiniGameStandIns())
      PartyMiniGames::Register(std::move(row));
    RegisterPartyMiniGames();
  }
  void Open(const std::string& scene) {
    engine().LoadSceneNow(engine().BuildIndexOf(scene));
    Frame();
  }
  // Makes the rows of `games` stand-ins, as before their games were built (or keeps them so),
  // and restarts the engine on the build list that gives.
  void AsStandIns(std::initializer_list<MiniGame> games) {
    for (MiniGame id : games) {
      MiniGameInfo row = PartyMiniGames::Info(id);
      row.built = false;
      for (MiniGameMap& map : row.maps)
        map.build = nullptr;
      PartyMiniGames::Register(std::move(row));
    }
    Restart();
  }
  // A fresh engine on the build list of the catalogue as it stands.
  void Restart() {
    engine_.reset();
    EngineConfig config;
    config.seed = 7;
    config.scenes = AppScenes();
    engine_ = std::make_unique<Engine>(std::move(config));
  }
};

TEST_F(CatalogueTest, EveryBuildListSceneBelongsToExactlyOneRowOrToTheShell) {
  const std::set<std::string> others = NonPartyScenes();
  std::map<std::string, int> seen;
  for (const SceneDefinition& scene : engine().buildList()) {
    SCOPED_TRACE(scene.name);
    EXPECT_EQ(++seen[scene.name], 1) << "listed twice";
    int rows = 0;
    for (const MiniGameInfo& game : PartyMiniGames::All()) {
      for (const std::string& map : game.scenes)
        rows += map == scene.name;
    }
    EXPECT_EQ(rows + int(others.count(scene.name)), 1);
  }
  // And the other way round: every map of every row is in the build list.
  for (const MiniGameInfo& game : PartyMiniGames::All()) {
    EXPECT_FALSE(game.maps.empty()) << game.english;
    for (const std::string& map : game.scenes)
      EXPECT_EQ(seen[map], 1) << map;
  }
  EXPECT_EQ(PartyMiniGames::All().size(), 16u);
}

TEST_F(CatalogueTest, BuiltRowsAreRealScenesAndTheOthersStandInsWithTheirNameInBothLanguages) {
  AsStandIns({MiniGame::kBank});  // every game is built: one row stands in, as before
  for (const MiniGameInfo& game : PartyMiniGames::All()) {
    for (const std::string& map : game.scenes) {
      SCOPED_TRACE(map);
      Open(map);
      EXPECT_EQ(StandIn::IsActive(), !game.built);
      if (game.built)
        continue;
      GameObject* title = GameObject::Find("SceneName");
      ASSERT_NE(title, nullptr);
      const std::string shown = title->GetComponent<Text>()->text;
      EXPECT_NE(shown.find(game.chinese), std::string::npos) << shown;
      EXPECT_NE(shown.find(game.english), std::string::npos) << shown;
    }
  }
  EXPECT_TRUE(PartyMiniGames::Info(MiniGame::kCarRace).built);
}

// A stand-in leads back to the party menu, on its game's map panel where it has one.
TEST_F(CatalogueTest, AStandInOutsideATournamentLeadsBackToThePartyMenu) {
  const struct {
    const char* scene;
    std::string panelShown;  // which of the menu's panels show afterwards
  } cases[] = {{"BankGame", "100000"}, {"TankMap4", "000100"}, {"TankDeathmatch1", "000100"}};
  AsStandIns({MiniGame::kBank, MiniGame::kTankBattle, MiniGame::kTankDeathmatch});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    MenuController::isOpenMap = 0;
    Open(c.scene);
    ASSERT_TRUE(testing::Press("BackToMenu"));
    Frames(2);
    EXPECT_EQ(engine().activeSceneName(), "menu");
    std::string panels;
    for (const Ref<GameObject>& panel : MenuController::instance->Cam)
      panels += panel && panel->activeSelf() ? '1' : '0';
    EXPECT_EQ(panels, c.panelShown);
  }
}

// The menu offers one tile per game with a handler, in catalogue order, and one map button per
// map; a tile says "not built" exactly while its game is a stand-in.
TEST_F(CatalogueTest, TheMenuOffersEveryRowAndMarksTheOnesNotBuilt) {
  AsStandIns({MiniGame::kBank});  // every game is built: one row stands in, as before
  Open("menu");
  GameObject* list = GameObject::Find("GameList");
  ASSERT_NE(list, nullptr);
  for (const MiniGameInfo& game : PartyMiniGames::All()) {
    SCOPED_TRACE(game.english);
    if (!game.tile.empty()) {
      GameObject* tile = FindUnder(*list, game.tile);
      ASSERT_NE(tile, nullptr);
      EXPECT_EQ(FindUnder(*tile, "NotBuilt") != nullptr, !game.built);
      EXPECT_TRUE(MenuController::instance->HasOperation(game.handler));
    }
    for (size_t i = 0; i < game.scenes.size() && !game.mapButton.empty(); ++i)
      EXPECT_TRUE(MenuController::instance->HasOperation(game.mapButton + std::to_string(i + 1)));
  }
}

// The big tournament offers one choice per four-colour row, and its entries say which are not
// built yet.
TEST_F(CatalogueTest, TheBigPickerOffersEveryFourColourRowAndMarksTheOnesNotBuilt) {
  MenuController::isOpenMap = 0;
  Open("menu");
  ASSERT_TRUE(testing::Press("TournamentButton"));
  ASSERT_TRUE(testing::Press("Player4"));
  ASSERT_TRUE(testing::Press("TournamentBigButton"));
  Frame();
  std::set<std::string> offered;
  for (ChoseButtonScript* choice : GameObject::FindObjectsOfType<ChoseButtonScript>()) {
    if (choice->IsVS)
      continue;
    const MiniGameInfo* game = PartyMiniGames::OfScene(choice->MyLevelName);
    ASSERT_NE(game, nullptr) << choice->MyLevelName;
    offered.insert(game->english);
    GameObject* detail = FindUnder(choice->gameObject(), "Detail");
    ASSERT_NE(detail, nullptr);
    const std::string text = detail->GetComponent<Text>()->text;
    EXPECT_EQ(text.find(kNotBuiltEnglish) != std::string::npos, !game->built) << text;
  }
  std::set<std::string> fourColour;
  for (const MiniGameInfo& game : PartyMiniGames::All()) {
    if (game.table == TableKind::kFourColours)
      fourColour.insert(game.english);
  }
  EXPECT_EQ(offered, fourColour);
}

// A match scene's rules start from its row: what the catalogue says is not repeated by the game.
TEST_F(CatalogueTest, AGamesMatchRulesStartFromItsRow) {
  const struct {
    MiniGame game;
    MatchKind kind;
    const char* table;
    bool neverInTournament;
    int mapPanel;
  } cases[] = {
      {MiniGame::kCarRace, MatchKind::kFinishingOrder, "TournamentScene", false, 4},
      {MiniGame::kSumo, MatchKind::kElimination, "TournamentScene", false, 0},
      {MiniGame::kSoccer, MatchKind::kTeam, "TournamentSceneVS", false, 0},
      {MiniGame::kColorDash, MatchKind::kScore, "TournamentScene", false, 0},
      {MiniGame::kTankDeathmatch, MatchKind::kScore, "TournamentScene", true, 3},
      {MiniGame::kTankFlag, MatchKind::kTeam, "TournamentSceneVS", false, 3},
      {MiniGame::kStickmanRun, MatchKind::kFinishingOrder, "TournamentScene", false, 2},
  };
  for (const auto& c : cases) {
    const MatchRules rules = MatchSceneSpec::ForGame(c.game).rules;
    SCOPED_TRACE(PartyMiniGames::Info(c.game).english);
    EXPECT_EQ(rules.kind, c.kind);
    EXPECT_EQ(rules.tableScene, c.table);
    EXPECT_EQ(rules.neverInTournament, c.neverInTournament);
    EXPECT_EQ(rules.openMapOnMenu, c.mapPanel);
  }
}

// A game's registration is all it takes: its row marked built brings its own scene into the
// build list, takes "not built" off its tile and, with three built, makes the draws its own.
TEST_F(CatalogueTest, RegisteringARowMakesItBuiltEverywhere) {
  // Of the games, only these three are built, and the chicken crossing is not: the bank's and
  // the sumo's rows bring scenes of their own.
  std::vector<MiniGame> others;
  for (const MiniGameInfo& game : PartyMiniGames::All()) {
    if (game.id != MiniGame::kCarRace && game.id != MiniGame::kSumo && game.id != MiniGame::kBank)
      others.push_back(game.id);
  }
  for (MiniGame id : others) {
    MiniGameInfo row = PartyMiniGames::Info(id);
    row.built = false;
    for (MiniGameMap& map : row.maps)
      map.build = nullptr;
    PartyMiniGames::Register(std::move(row));
  }
  for (MiniGame id : {MiniGame::kSumo, MiniGame::kBank}) {
    MiniGameInfo row = PartyMiniGames::Info(id);
    row.built = true;
    for (MiniGameMap& map : row.maps)
      map.build = [] { GameObject::Create("RealGame"); };
    PartyMiniGames::Register(row);
  }
  // A fresh engine reads the new build list.
  Restart();
  Open("BankGame");
  EXPECT_NE(GameObject::Find("RealGame"), nullptr);
  EXPECT_FALSE(StandIn::IsActive());

  Open("menu");
  GameObject* list = GameObject::Find("GameList");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(FindUnder(*FindUnder(*list, "PushBady"), "NotBuilt"), nullptr);
  EXPECT_NE(FindUnder(*FindUnder(*list, "ChickenGame"), "NotBuilt"), nullptr);

  const std::set<std::string> built = {"RaceMap1", "RaceMap2", "RaceMap3", "RaceMap4",
                                       "RaceMap5", "RaceMap6", "Sumo",     "BankGame"};
  for (uint64_t seed = 1; seed <= 50; ++seed) {
    Random::InitState(seed);
    for (const std::string& scene : DrawRandomSeries(3))
      EXPECT_EQ(built.count(scene), 1u) << scene;
  }
}

}  // namespace
}  // namespace sg
