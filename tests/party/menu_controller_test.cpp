/*
 * Drives the menu scene through its buttons and checks which panel shows, which scene loads and
 * which preferences are left for the game. Most tests call OpenMenu, press buttons with Tap and
 * then read the panels, the active scene and PlayerPrefs. Others cover the locks and the rewarded
 * video that opens them, the selection feedback, the layout at several window shapes and the help
 * panel. Some state is static and outlives a scene, so the fixture resets it before each test, and
 * tests that change more of it put it back themselves.
 */
#include "party/framework/menu_controller.h"

#include <gtest/gtest.h>

#include "app/build_list/build_list.h"
#include "party/framework/help_panel.h"
#include "party/framework/lock_button.h"
#include "party/framework/party_keys.h"
#include "party/framework/party_registration.h"
#include "party/framework/tournament/party_mini_games.h"
#include "party/support/ui_queries.h"
#include "platform/host/host_activity.h"
#include "platform/prefs/pref_store.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"
#include "shell/service.h"
#include "shell/settings/options_intro.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

using testing::Press;

// Runs on the app's full build list, so that a press can really load the game scene it asks for.
// The helpers look the menu up anew on each call, because tests reopen it and the objects of an
// earlier load are then gone.
class MenuTest : public testing::EngineFixture {
 protected:
  MenuTest() : EngineFixture(AppBuildList()) {}
  // These are statics that a previous test may have left set: a pending map panel would change
  // which panel the menu opens on, and a remembered item could be unlocked by the wrong video.
  void SetUp() override {
    MenuController::isOpenMap = 0;
    MenuController::itemToUnlock = nullptr;
    Service::order_num1 = Service::kNoRequest;
    Service::ClearRewards();
    RegisterPartyGames();
  }
  void TearDown() override { Service::ClearRewards(); }

  // Also used to get back to a fresh menu in the middle of a test, after a press has loaded a game
  // scene.
  void OpenMenu() {
    engine().LoadSceneNow(engine().BuildIndexOf("menu"));
    Frame();
  }
  // The layout of every screen of the menu, one after the other.
  void CheckEveryMenuScreen();
  // Presses a button as the player would and lets a requested scene load happen.
  void Tap(const std::string& name) {
    // A failed ASSERT leaves only this helper; the calling test goes on, so one missing button can
    // cause several failures after it.
    ASSERT_TRUE(Press(name)) << "no active button " << name;
    Frame();
  }
  // Valid only once the menu scene has been loaded, since the instance is dereferenced unchecked.
  MenuController& menu() { return *MenuController::instance; }
  // An empty reference counts as hidden. activeSelf looks at the object's own switch, so a panel
  // under an inactive parent would still count as shown.
  bool Shown(const Ref<GameObject>& o) { return o && o->activeSelf(); }
  // Which panels of Cam are showing, as a string of 0 and 1.
  std::string Panels() {
    std::string s;
    // The character at position i belongs to Cam[i]: "001000" means that Cam[2] alone is showing,
    // and "000000" that the current screen is none of these panels.
    for (const auto& p : menu().Cam)
      s += Shown(p) ? '1' : '0';
    return s;
  }
  std::string scene() { return engine().activeSceneName(); }
  // The cast is to a reference, so a host of another type throws instead of giving a null pointer.
  RecordingHost& host() { return dynamic_cast<RecordingHost&>(engine().host().activity()); }
};

TEST_F(MenuTest, EveryStartBeginsAFreshSetUpOnTheGameList) {
  // Each key gets a value first; otherwise the HasKey checks below would pass even if the menu
  // cleared nothing.
  for (std::string_view key : party_keys::kClearedByMenu)
    PlayerPrefs::SetInt(key, 2);
  PlayerPrefs::SetString("Level2name", "Sumo");  // the tournament code's own key
  PlayerPrefs::SetString("Tanks", "Tanks");      // an unlock mark
  // Neither value is the one expected later, so the checks show that opening the menu sets both
  // again.
  Time::SetTimeScale(0.5f);
  Application::SetTargetFrameRate(30);
  OpenMenu();
  for (std::string_view key : party_keys::kClearedByMenu)
    EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
  EXPECT_EQ(PlayerPrefs::GetString("Level2name"), "Sumo");
  EXPECT_EQ(PlayerPrefs::GetString("Tanks"), "Tanks");
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(Application::targetFrameRate(), 60);
  EXPECT_EQ(Panels(), "100000");
  EXPECT_FALSE(Shown(menu().BotsCam));
  EXPECT_EQ(Screen::width(), 960);
  EXPECT_EQ(Screen::height(), 540);
  // The bridge that receives the back key sits on "Main Camera".
  EXPECT_NE(GameObject::Find("Main Camera")->GetComponent<Service>(), nullptr);
}

TEST_F(MenuTest, GameButtonsLoadAtOnceForOnePlayerOrOpenTheirMapPanel) {
  // panels is null where the press leaves the menu, because there are no menu panels to compare
  // then.
  struct Case {
    const char* handler;
    const char* scene;   // loaded at once, or
    const char* panels;  // the panels showing afterwards
  };
  const Case cases[] = {
      {"StickmanRun", "menu", "001000"},         {"TankGameButton", "menu", "000100"},
      {"RaceGameButton", "menu", "000010"},      {"SoccerGameButton", "Soccer", nullptr},
      {"SumoGameButton", "Sumo", nullptr},       {"SeaBattleGameButton", "SeaBattle", nullptr},
      {"GhostGameButton", "Ghost", nullptr},     {"BumperGameButton", "Bumpercar", nullptr},
      {"ColorGameButton", "ColorDash", nullptr}, {"BoxGameButton", "BoxGame", nullptr},
      {"NinjaGameButton", "Ninja", nullptr},     {"ChickenGameButton", "ChikkenGame", nullptr},
      {"BankGameButton", "BankGame", nullptr},   {"BombGameButton", "BomberGame", nullptr},
  };
  for (const Case& c : cases) {
    // The previous case may have ended in a game scene, so each one starts from a newly opened
    // menu.
    OpenMenu();
    Tap(c.handler);
    EXPECT_EQ(scene(), c.scene) << c.handler;
    // A tile that only opens its map panel stores one player as well, so a map can be chosen
    // straight away.
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerNumers"), 1) << c.handler;
    if (c.panels != nullptr) {
      EXPECT_EQ(Panels(), c.panels) << c.handler;
    }
  }
}

TEST_F(MenuTest, TheTilesCarryTheirGamesNames) {
  OpenMenu();
  const std::pair<const char*, const char*> tiles[] = {{"RacingCar", "RaceGameButton"},
                                                       {"Tanks", "TankGameButton"},
                                                       {"RunAnte", "StickmanRun"},
                                                       {"FootBall", "SoccerGameButton"},
                                                       {"PushBady", "SumoGameButton"},
                                                       {"SeaBattle", "SeaBattleGameButton"},
                                                       {"TanBall", "BumperGameButton"},
                                                       {"Colors", "ColorGameButton"},
                                                       {"Mora", "BoxGameButton"},
                                                       {"NinjaGame", "NinjaGameButton"},
                                                       {"ChickenGame", "ChickenGameButton"},
                                                       {"BankGame", "BankGameButton"},
                                                       {"BombGame", "BombGameButton"},
                                                       {"GhostGame", "GhostGameButton"}};
  for (const auto& [object, handler] : tiles) {
    GameObject* tile = GameObject::Find(object);
    ASSERT_NE(tile, nullptr) << object;
    EXPECT_TRUE(tile->GetComponent<Button>()->HasHandler(handler)) << object;
    // GhostGame is the one tile in the table without a lock. The rule by name and the Lock child
    // on the tile must agree: a lockable name without a lock could not be opened from the menu,
    // and a lock on any other name would never open.
    const bool lockable = std::string(object) != "GhostGame";
    EXPECT_EQ(MenuController::IsLockableName(object), lockable) << object;
    EXPECT_EQ(tile->transform().Find("Lock") != nullptr, lockable) << object;
  }
}

TEST_F(MenuTest, SoccerForTwoLoadsAtOnceWhileOtherGamesAskAboutBots) {
  OpenMenu();
  // Several tiles carry chips of the same names, so the chip is searched for under its own tile;
  // Tap looks by name alone and could press another tile's chip.
  testing::FindUnder(*GameObject::Find("FootBall"), "Players2")->GetComponent<Button>()->Press();
  Frame();
  EXPECT_EQ(scene(), "Soccer");
  EXPECT_EQ(PlayerPrefs::GetInt("PlayerNumers"), 2);

  struct Case {
    const char* chip;
    const char* answer;
    int players, needBot;
  };
  // Three players still leave a seat for a bot, so they are asked as two are. The answer is stored
  // as 0 or 1.
  const Case cases[] = {{"Players2", "NeedBotNo", 2, 0}, {"Players3", "NeedBotYes", 3, 1}};
  for (const Case& c : cases) {
    OpenMenu();
    testing::FindUnder(*GameObject::Find("PushBady"), c.chip)->GetComponent<Button>()->Press();
    Frame();
    EXPECT_EQ(scene(), "menu");
    EXPECT_TRUE(Shown(menu().BotsCam));
    Tap(c.answer);
    EXPECT_EQ(scene(), "Sumo");
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerNumers"), c.players);
    // The default of -1 tells a stored "no" from an answer that was never stored.
    EXPECT_EQ(PlayerPrefs::GetInt("NeedBot", -1), c.needBot);
  }
  // With four players there is no seat left for a bot, so the chip loads the game without the
  // question.
  OpenMenu();
  testing::FindUnder(*GameObject::Find("Colors"), "Players4")->GetComponent<Button>()->Press();
  Frame();
  EXPECT_EQ(scene(), "ColorDash");
  EXPECT_EQ(PlayerPrefs::GetInt("PlayerNumers"), 4);
}

TEST_F(MenuTest, AMapGameGoesThroughThePlayerCountAndBotsBackToItsMaps) {
  OpenMenu();
  Tap("RacingCar");
  EXPECT_EQ(Panels(), "000010");
  // Opening the map panel had stored one player; this press replaces it with two, and the bots
  // question comes before the return to the maps.
  Tap("Player2");
  EXPECT_TRUE(Shown(menu().BotsCam));
  EXPECT_TRUE(Shown(menu().VSblackButton));
  Tap("NeedBotYes");
  EXPECT_FALSE(Shown(menu().BotsCam));
  EXPECT_EQ(Panels(), "000010");
  // Button names count modes from 1, while the lists and the stored GameMode count from 0:
  // GameMode2Race switches entry 1 on, entry 0 off, and stores 1.
  Tap("GameMode2Race");
  EXPECT_TRUE(Shown(menu().GameModeRaceYes[1]));
  EXPECT_FALSE(Shown(menu().GameModeRaceNo[1]));
  EXPECT_FALSE(Shown(menu().GameModeRaceYes[0]));
  EXPECT_TRUE(Shown(menu().GameModeRaceNo[0]));
  Tap("RaceButton3");
  EXPECT_EQ(scene(), "RaceMap3");
  EXPECT_EQ(PlayerPrefs::GetInt("PlayerNumers"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("NeedBot"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("GameMode"), 1);
}

TEST_F(MenuTest, BackToPlayersResetsTheRaceModeAndTheBotsAnswer) {
  OpenMenu();
  Tap("RaceGameButton");
  Tap("Player3");
  Tap("NeedBotYes");
  Tap("GameMode2Race");
  Tap("BackToPlayers");
  EXPECT_EQ(Panels(), "010000");
  // As the default is -1, a 0 means that the key was written back to 0, not just removed.
  EXPECT_EQ(PlayerPrefs::GetInt("GameMode", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("NeedBot", -1), 0);
  EXPECT_TRUE(Shown(menu().GameModeRaceYes[0]));
  Tap("BackToMainMenu");
  EXPECT_EQ(Panels(), "100000");
  EXPECT_EQ(PlayerPrefs::GetInt("Tournament", -1), 0);
}

TEST_F(MenuTest, EveryMapButtonLoadsItsScene) {
  // The names of handler and scene do not always match: RunMap1 loads SampleScene. With the
  // numbered maps added below, 23 buttons are checked.
  std::vector<std::pair<std::string, std::string>> maps = {{"RunMap1", "SampleScene"},
                                                           {"RunMap2", "RunMap2"},
                                                           {"RunMap3", "RunMap3"},
                                                           {"RunMap4", "RunMap4"},
                                                           {"TankButtonDeath1", "TankDeathmatch1"},
                                                           {"TankButtonDeath2", "TankDeathmatch2"}};
  for (int i = 1; i <= 8; ++i)
    maps.push_back({"TankButton" + std::to_string(i), "TankMap" + std::to_string(i)});
  for (int i = 1; i <= 3; ++i)
    maps.push_back({"TankButtonFlag" + std::to_string(i), "TankFlag" + std::to_string(i)});
  for (int i = 1; i <= 6; ++i)
    maps.push_back({"RaceButton" + std::to_string(i), "RaceMap" + std::to_string(i)});
  for (const auto& [handler, target] : maps) {
    OpenMenu();
    // Calls the handler by name instead of tapping, so the panel that holds the button need not be
    // open.
    ASSERT_TRUE(menu().CallOperation(handler)) << handler;
    Frame();
    EXPECT_EQ(scene(), target) << handler;
  }
}

TEST_F(MenuTest, TankModesShowTheirOwnMapGroup) {
  OpenMenu();
  Tap("Tanks");
  EXPECT_TRUE(testing::FindActiveButton("TankButton8") != nullptr);
  // The search finds active buttons only, so null here means that the deathmatch group is hidden,
  // not that its button does not exist.
  EXPECT_EQ(testing::FindActiveButton("TankButtonDeath1"), nullptr);
  Tap("GameMode2Tank");
  // The map groups are not in the order of the modes: mode 2 shows TankMaps[2] and mode 3 shows
  // TankMaps[1]. The Yes and No marks do follow the modes, so mode 2 is entry 1 there.
  EXPECT_TRUE(Shown(menu().TankMaps[2]));
  EXPECT_FALSE(Shown(menu().TankMaps[0]));
  EXPECT_NE(testing::FindActiveButton("TankButtonDeath2"), nullptr);
  EXPECT_TRUE(Shown(menu().GameModeTankYes[1]) && !Shown(menu().GameModeTankNo[1]));
  EXPECT_TRUE(!Shown(menu().GameModeTankYes[0]) && Shown(menu().GameModeTankNo[0]));
  Tap("GameMode3Tank");
  EXPECT_TRUE(Shown(menu().TankMaps[1]));
  EXPECT_NE(testing::FindActiveButton("TankButtonFlag3"), nullptr);
  Tap("TankButtonFlag3");
  EXPECT_EQ(scene(), "TankFlag3");
}

TEST_F(MenuTest, TheTwoTeamTournamentIsOfferedOnlyForFourPlayers) {
  OpenMenu();
  Tap("TournamentButton");
  EXPECT_EQ(Panels(), "010000");
  EXPECT_EQ(PlayerPrefs::GetInt("Tournament"), 1);
  Tap("Player4");
  EXPECT_EQ(Panels(), "000001");
  EXPECT_TRUE(Shown(menu().VSButton[0]));
  EXPECT_FALSE(Shown(menu().VSblackButton));
  Tap("TournamentVSButton");
  EXPECT_TRUE(Shown(menu().VSTournamentCamera));
  // The two-team screen is not part of Cam, so all six panels read as hidden while it is open.
  EXPECT_EQ(Panels(), "000000");
  Tap("BackToTournamentsVS");
  EXPECT_EQ(Panels(), "000001");
  // Going back to the player count keeps the tournament choice: the next count leads to the
  // tournament panel again, not to a map panel.
  Tap("BackToPlayers");
  Tap("Player3");  // three players answer the bots question first
  EXPECT_TRUE(Shown(menu().BotsCam));
  Tap("NeedBotNo");
  EXPECT_EQ(Panels(), "000001");
  EXPECT_FALSE(Shown(menu().VSButton[0]));
  EXPECT_TRUE(Shown(menu().VSblackButton));
  EXPECT_EQ(testing::FindActiveButton("TournamentVSButton"), nullptr);
  Tap("TournamentBigButton");
  EXPECT_TRUE(Shown(menu().BigTournamentCamera));
  Tap("BackToTournaments");
  EXPECT_FALSE(Shown(menu().BigTournamentCamera));
  Tap("TournamentRandom");
  EXPECT_TRUE(Shown(menu().RandomCamera));
  EXPECT_NE(menu().RandomCamera->transform().Find("Content"), nullptr);  // filled in later
}

TEST_F(MenuTest, AMapGamesMenuButtonReopensItsPanelOnce) {
  struct Case {
    int isOpenMap;
    const char* panels;
  };
  // The number is the index of the panel in Cam: 3 opens Cam[3], which reads "000100". With 0 the
  // menu opens on the game list.
  const Case cases[] = {{2, "001000"}, {3, "000100"}, {4, "000010"}, {0, "100000"}};
  for (const Case& c : cases) {
    MenuController::isOpenMap = c.isOpenMap;
    OpenMenu();
    EXPECT_EQ(Panels(), c.panels) << c.isOpenMap;
    // Opening the menu uses the request up, so the next opening shows the game list again.
    EXPECT_EQ(MenuController::isOpenMap, 0);
    // A reopened map panel needs a player count, as its tile was not pressed this time, so 1 is
    // stored. Without a request the key stays cleared and reads as 0.
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerNumers"), c.isOpenMap != 0 ? 1 : 0);
  }
}

TEST_F(MenuTest, LocksShowOnlyWhileVideosAreOfferedAndTheGameIsNotUnlocked) {
  PlayerPrefs::SetInt("videoAppear", 0);
  OpenMenu();
  Frame();
  int covers = 0;
  for (LockButton* lock : GameObject::FindObjectsOfType<LockButton>())
    covers += lock->cover->activeSelf() ? 1 : 0;
  EXPECT_EQ(covers, 0);  // all games open

  PlayerPrefs::SetInt("videoAppear", 1);
  PlayerPrefs::SetString("Tanks", "Tanks");
  PlayerPrefs::SetString("Colors", "someone else");  // not its own name: still locked
  // The locks follow the preferences while the menu is open; one frame is enough, without loading
  // the scene again.
  Frame();
  std::vector<std::string> locked;
  for (LockButton* lock : GameObject::FindObjectsOfType<LockButton>()) {
    if (lock->cover->activeSelf())
      locked.push_back(lock->itemName());
  }
  // Thirteen tiles can be locked, and Tanks alone has a valid mark, which leaves twelve. Colors
  // stays among them because a mark counts only if its value is the tile's own name.
  EXPECT_EQ(locked.size(), 12u);
  EXPECT_EQ(std::count(locked.begin(), locked.end(), "Tanks"), 0);
  EXPECT_EQ(std::count(locked.begin(), locked.end(), "Colors"), 1);
}

TEST_F(MenuTest, ARewardedVideoUnlocksTheRememberedGame) {
  PlayerPrefs::SetInt("videoAppear", 1);
  OpenMenu();
  Frame();
  GameObject* lock = testing::FindUnder(*GameObject::Find("NinjaGame"), "Cover");
  ASSERT_NE(lock, nullptr);
  // Pressing the cover remembers the tile, asks the host for one video and notes the pending
  // request. The unlock itself waits for the host's answer.
  lock->GetComponent<Button>()->Press();
  EXPECT_EQ(MenuController::itemToUnlock.get(), GameObject::Find("NinjaGame"));
  EXPECT_EQ(host().CountOf("show_Inter_Video_Ad"), 1);
  EXPECT_EQ(Service::order_num1, 14);
  // A posted answer is not handled at once but during a following frame, hence the Frame before
  // the checks.
  engine().host().Post({"GetVideoCallback", std::string("False")});
  Frame();
  EXPECT_FALSE(PlayerPrefs::HasKey("NinjaGame"));
  EXPECT_TRUE(MenuController::itemToUnlock);  // a failed video keeps the request
  engine().host().Post({"GetVideoCallback", std::string("True")});
  // By the end of these two frames the mark must be stored and the lock must have hidden its cover
  // in response.
  Frames(2);
  EXPECT_EQ(PlayerPrefs::GetString("NinjaGame"), "NinjaGame");
  EXPECT_FALSE(MenuController::itemToUnlock);
  EXPECT_FALSE(lock->activeSelf());
}

TEST_F(MenuTest, VideoRewardedNeverOverwritesAMarkNorUnlocksOtherNames) {
  OpenMenu();
  PlayerPrefs::SetString("Tanks", "Tanks");
  MenuController::itemToUnlock = GameObject::Find("Tanks");
  menu().VideoRewarded();
  EXPECT_EQ(PlayerPrefs::GetString("Tanks"), "Tanks");
  // The remembered tile is dropped even though no new mark was written, so a later video cannot
  // apply to it again.
  EXPECT_FALSE(MenuController::itemToUnlock);
  PlayerPrefs::SetInt("Tanks", 7);  // a key of another type is still an existing key
  MenuController::itemToUnlock = GameObject::Find("Tanks");
  menu().VideoRewarded();
  EXPECT_EQ(PlayerPrefs::GetInt("Tanks"), 7);
  // GhostGame is not a lockable name, so a reward for it must leave no mark behind.
  MenuController::itemToUnlock = GameObject::Find("GhostGame");
  menu().VideoRewarded();
  EXPECT_FALSE(PlayerPrefs::HasKey("GhostGame"));
  menu().VideoRewarded();  // nothing remembered: only the sound
  EXPECT_FALSE(PlayerPrefs::HasKey(""));
}

TEST_F(MenuTest, EveryPressGivesOneSelectionFeedbackWhileVibrationIsOn) {
  // The menu is opened here without the Intro scene, so the settings object that counts the
  // feedback is made by hand. It has to outlive the load in OpenMenu, as the pointer is used
  // afterwards.
  GameObject* settings = GameObject::Create("Settings");
  OptionsIntro* options = settings->AddComponent<OptionsIntro>();
  OpenMenu();
  const int before = options->selectionCount;
  Tap("RacingCar");
  EXPECT_EQ(options->selectionCount, before + 1);
  Tap("GameMode2Race");  // mode toggles give none
  EXPECT_EQ(options->selectionCount, before + 1);
  Tap("Player2");
  Tap("BackFromBots");
  // RacingCar, Player2 and BackFromBots count one each; the mode toggle between them does not.
  EXPECT_EQ(options->selectionCount, before + 3);
  options->OffVibration();
  // Both presses still work with vibration off, but the count stays where it was.
  Tap("Player4");
  Tap("BackToPlayers");
  EXPECT_EQ(options->selectionCount, before + 3);
}

void MenuTest::CheckEveryMenuScreen() {
  // With videos on offer the locked tiles show their unlock covers, so these are part of the
  // layout check too.
  PlayerPrefs::SetInt("videoAppear", 1);
  Frame();
  EXPECT_EQ(testing::LayoutProblems(), std::vector<std::string>{}) << "game list";
  // Starts at the second panel because the game list, Cam[0], was checked just above. The bots
  // question, the tournament screens and the help panel lie outside Cam and are added by hand.
  std::vector<Ref<GameObject>> screens(menu().Cam.begin() + 1, menu().Cam.end());
  screens.insert(screens.end(), {menu().BotsCam, menu().RandomCamera, menu().RandomTanksCamera,
                                 menu().BigTournamentCamera, menu().VSTournamentCamera});
  screens.push_back(GameObject::Find("Main Camera")->GetComponent<HelpPanel>()->panel);
  for (const Ref<GameObject>& panel : screens) {
    // Screens are checked one at a time: any panel left on would be reported as overlapping the
    // one under test.
    for (const auto& p : menu().Cam)
      p->SetActive(false);
    panel->SetActive(true);
    Frame();
    EXPECT_EQ(testing::LayoutProblems(), std::vector<std::string>{}) << panel->name();
    panel->SetActive(false);
  }
  // The tank panel has a different group of maps for each mode, and the loop above saw only one of
  // them. The panel was switched off there, so it is switched on again here.
  for (int mode = 1; mode <= 3; ++mode) {
    menu().Cam[3]->SetActive(true);
    menu().CallOperation("GameMode" + std::to_string(mode) + "Tank");
    Frame();
    EXPECT_EQ(testing::LayoutProblems(), std::vector<std::string>{}) << "tank mode " << mode;
  }
}

// At 16:9 and at the other shapes a window can take (1:1, 4:3, 21:9, and the portrait hub in a
// landscape window), nothing overlaps and nothing leaves the window.
TEST_F(MenuTest, NothingOnAnyScreenOverlapsOrLeavesTheWindowAtAnyShape) {
  struct Shape {
    int width, height;
  };
  for (const Shape shape :
       {Shape{960, 540}, Shape{1080, 1080}, Shape{1200, 900}, Shape{1260, 540}}) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    OpenMenu();
    // The size is set after opening the menu, because the menu's start sets 960 x 540 and would
    // undo an earlier change.
    engine().screen().width = shape.width;
    engine().screen().height = shape.height;
    CheckEveryMenuScreen();
  }
  for (const Shape shape :
       {Shape{540, 960}, Shape{960, 540}, Shape{1080, 1080}, Shape{540, 1260}}) {
    SCOPED_TRACE("hub " + std::to_string(shape.width) + "x" + std::to_string(shape.height));
    engine().LoadSceneNow(engine().BuildIndexOf("GameMain"));
    // Same order as for the menu: first the scene, then the window shape, then a frame for the
    // layout to follow it.
    engine().screen().width = shape.width;
    engine().screen().height = shape.height;
    Frame();
    EXPECT_EQ(testing::LayoutProblems(), std::vector<std::string>{});
  }
}

TEST_F(MenuTest, ALockedTileHidesItsPlayerChipsUnderTheUnlockPill) {
  OpenMenu();
  PlayerPrefs::SetInt("videoAppear", 1);
  Frame();
  Transform* row = GameObject::Find("FootBall")->transform().Find("PlayerChips");
  ASSERT_NE(row, nullptr);
  GameObject* chips = &row->gameObject();
  // Asks about the whole hierarchy, so it makes no difference whether the row itself or a parent
  // of it is switched off.
  EXPECT_FALSE(chips->activeInHierarchy());
  PlayerPrefs::SetString("FootBall", "FootBall");  // unlocked
  Frame();
  EXPECT_TRUE(chips->activeInHierarchy());
}

TEST_F(MenuTest, TheTilesFormAGridOfFifteenWithTheirContentInside) {
  OpenMenu();
  std::vector<ScreenRect> tiles;
  for (Transform* child : menu().Cam[0]->transform().children()) {
    const GameObject& go = child->gameObject();
    // Skips what is not a button, such as the title bar, and the two buttons of the list that are
    // not tiles.
    if (go.GetComponent<Button>() == nullptr || go.name() == "BackToHub" || go.name() == "OpenHelp")
      continue;
    const ScreenRect r = go.GetComponent<RectTransform>()->screenRect();
    tiles.push_back(r);
    // Everything drawn on a tile stays on it: icon, names, chips and the lock.
    for (RectTransform* part : go.GetComponentsInChildren<RectTransform>())
      EXPECT_TRUE(testing::Inside(part->screenRect(), r)) << go.name() << "/" << part->name();
    // Big enough to hit with the mouse in a 960 x 540 window.
    EXPECT_GE(r.size().x, 150) << go.name();
    EXPECT_GE(r.size().y, 120) << go.name();
  }
  // One more than the fourteen game tiles checked by name above. The fixed count also keeps the
  // loops from passing on an empty or partly filled list.
  ASSERT_EQ(tiles.size(), 15u);
  const ScreenRect titleBar = menu()
                                  .Cam[0]
                                  ->transform()
                                  .Find("TitleBar")
                                  ->gameObject()
                                  .GetComponent<RectTransform>()
                                  ->screenRect();
  for (const ScreenRect& t : tiles)
    EXPECT_FALSE(testing::Overlap(t, titleBar));
}

// The help panel's game lines come from the catalogue: every built game with controls of its
// own has one, a stand-in has none, and they fit the panel (the layout check of every screen).
TEST_F(MenuTest, TheHelpPanelNamesTheOwnControlsOfEveryBuiltGameOnly) {
  // Opens the menu anew on each call, so that the help panel is built from the catalogue as it
  // stands at that moment.
  const auto lines = [&] {
    OpenMenu();
    std::vector<std::string> shown;
    GameObject* panel = GameObject::Find("Main Camera")->GetComponent<HelpPanel>()->panel.get();
    // The panel is closed after opening the menu; passing true includes the inactive texts, which
    // would be left out otherwise.
    for (Text* text : panel->GetComponentsInChildren<Text>(true)) {
      if (text->gameObject().name().starts_with("Game"))
        shown.push_back(text->text);
    }
    return shown;
  };
  std::vector<std::string> expected;
  for (const MiniGameInfo& game : PartyMiniGames::All()) {
    // The English text decides whether a game has controls of its own, while the panel shows the
    // Chinese one. The lists are compared as a whole, so the lines must also keep the order of the
    // catalogue.
    if (game.built && !game.controlsEnglish.empty())
      expected.push_back(game.controlsChinese);
  }
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(lines(), expected);

  const MiniGameInfo& soccer = *PartyMiniGames::OfScene("Soccer");
  const MiniGame first = soccer.id;
  // The catalogue is shared by all tests, so the flag is set back right after the second reading
  // and before any check. Soccer has to be built and have controls of its own, or the list would
  // not get shorter by exactly one.
  PartyMiniGames::SetBuilt(first, false);
  const std::vector<std::string> withoutIt = lines();
  PartyMiniGames::SetBuilt(first, true);
  EXPECT_EQ(withoutIt.size(), expected.size() - 1);
  EXPECT_EQ(std::count(withoutIt.begin(), withoutIt.end(), soccer.controlsChinese), 0);
}

}  // namespace
}  // namespace sg
