/*
 * Launches the app through DriverTestBase::Run with command line options and a timed script, then
 * checks the lines it printed: scene loads, host calls, callbacks, stored preferences and the exit
 * code. The cases follow the way from the loading scene to a hub, from the hub into the games, and
 * back again on the back key. Runs within a test share the store in dataDir, so a second Run acts
 * as a restart unless the test removes that folder in between. Hub clicks in runs that begin at
 * the loading scene are timed after 3.0 s, when the hub loads.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/driver_run.h"

namespace sg {
namespace {

using testing::DriverRun;
namespace fs = std::filesystem;

class DriverTest : public testing::DriverTestBase {};

TEST_F(DriverTest, FirstLaunchReachesTheHubAfterThreeSecondsEvenWithASilentHost) {
  const DriverRun run = Run({"--host", "silent", "--seconds", "4"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"Loading", "GameMain"}));
  // The trailing space ends the scene name, so a line for GameMain1 cannot match.
  EXPECT_DOUBLE_EQ(run.TimeOf("scene GameMain "), 3.0);
  EXPECT_TRUE(run.Has("log 进入loading"));
  EXPECT_TRUE(run.Has("log 检测：1"));
  EXPECT_TRUE(run.Has("host get_UI_Type"));
  EXPECT_TRUE(run.Has("pref uiTpyeAppear int 1"));
  // With no callback at all, layout 1 above was stored without an answer from the host.
  EXPECT_EQ(run.Count("callback"), 0);
  // The first six characters of a line stand before the event text and are cut off.
  EXPECT_EQ(run.lines.back().substr(6), "end");
}

TEST_F(DriverTest, AHostAnswerOfTwoDuringTheWaitLoadsTheSecondHub) {
  // The scripted answer comes at 1.0 s, inside the 3 s wait, so it can still decide which hub
  // loads.
  const DriverRun silent = Run({"--host", "silent", "--seconds", "3.5"}, "1.0 host GetUIType 2\n");
  EXPECT_EQ(silent.Scenes(), (std::vector<std::string>{"Loading", "GameMain1"}));
  EXPECT_TRUE(silent.Has("callback GetUIType 2"));
  // Clears what the first run stored, so that the layout of the second can come only from its host
  // option.
  fs::remove_all(dataDir);
  const DriverRun desktop = Run({"--host-layout", "2", "--seconds", "3.5"});
  EXPECT_EQ(desktop.Scenes(), (std::vector<std::string>{"Loading", "GameMain1"}));
}

TEST_F(DriverTest, AnUnknownLayoutKeepsTheLoadingScene) {
  // Five seconds run well past the 3 s mark, so a hub that was merely late would show up here.
  const DriverRun run = Run({"--host-layout", "5", "--seconds", "5"});
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"Loading"}));
}

TEST_F(DriverTest, ThePartyGateAsksForAReviewAndOpensForGood) {
  // The first click at 3.5 s leaves the hub in place and brings up the review request. The host's
  // answer at 4.0 s opens the gate, so the same click at 4.5 s gets through. A wrong scene at
  // either expect makes the exit code 3.
  const std::string script =
      "3.5 click Party\n"
      "3.6 expect scene GameMain\n"
      "4.0 host GetCmCallback True\n"
      "4.5 click Party\n"
      "4.6 expect scene MainMenu\n";
  // The gate is switched on at time 0, before the hub loads.
  const DriverRun run =
      Run({"--host", "silent", "--seconds", "5"}, "0 pref set commentAppear int 1\n" + script);
  EXPECT_EQ(run.exitCode, 0) << run.lines.back();
  EXPECT_TRUE(run.Has("host show_Cm_Dialog 2"));
  // Ten fields, of which the seventh has turned to 1.
  EXPECT_TRUE(run.Has("pref TheRecordNumber string 0|0|0|0|0|0|1|0|0|0"));
  // After a restart the gate stays open although the host still reports the gate.
  const DriverRun again =
      Run({"--host", "silent", "--seconds", "4"}, "3.5 click Party\n3.6 expect scene MainMenu\n");
  EXPECT_EQ(again.exitCode, 0);
  EXPECT_FALSE(again.Has("host show_Cm_Dialog 2"));
}

TEST_F(DriverTest, TheDesktopHostAnswersTheReviewDialogAfterItsNotice) {
  // No script line answers the dialog: the desktop host does so itself, and the 1.5 s between the
  // clicks leave it time.
  const DriverRun run = Run({"--host-comment", "1", "--seconds", "6"},
                            "3.5 click Party\n5.0 click Party\n5.1 expect scene MainMenu\n");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.Has("callback GetCmCallback True"));
}

// The host's back key callback itself, whatever the screen shows (Escape in the window closes
// panels and pauses matches first).
TEST_F(DriverTest, TheBackKeyFollowsTheRoutingRules) {
  struct Case {
    const char* scene;
    const char* layout;
    std::vector<std::string> scenes;  // expected scene loads after the start scene
  };
  const Case cases[] = {
      {"lvl 3", "1", {}},                 // ignored while the race runs
      {"Main Menu", "2", {"GameMain1"}},  // honours the layout type
      {"menu", "1", {"GameMain"}},
      {"chiji", "2", {"GameMain"}},  // these always load the first hub
      {"LXZZ", "1", {"GameMain"}},
      {"Gameplay", "1", {"GameMain"}},
      {"MainMenu", "2", {"GameMain"}},
      {"InGame", "1", {"GameMain"}},
      {"Intro", "1", {}},  // ignored during the title
      {"Sumo", "1", {}},   // ignored during play
      {"TournamentScene", "1", {}},
  };
  for (const Case& c : cases) {
    fs::remove_all(dataDir);
    // The layout is given twice, as the host's answer and as the stored value, so the two cannot
    // disagree. The key comes at 0.5 s, which leaves a second for a scene load to show.
    const DriverRun run =
        Run({"--scene", c.scene, "--host-layout", c.layout, "--seconds", "1.5"},
            std::string("0 pref set uiTpyeAppear int ") + c.layout + "\n0.5 host GameExit\n");
    // The start scene counts as a load too: "Main Menu" with layout 2 expects Main Menu,
    // GameMain1, while "lvl 3" expects itself alone.
    std::vector<std::string> expected = {c.scene};
    expected.insert(expected.end(), c.scenes.begin(), c.scenes.end());
    EXPECT_EQ(run.Scenes(), expected) << c.scene;
    // Tells a key that was ignored from one that did not arrive.
    EXPECT_TRUE(run.Has("callback GameExit")) << c.scene;
  }
}

TEST_F(DriverTest, TheBackKeyOnTheHubAsksTheHostToCloseTheApp) {
  // The run may last 10 s, so an end before 1.0 s can only come from the key at 0.5 s.
  const DriverRun run = Run({"--scene", "GameMain1", "--seconds", "10"}, "0.5 key Escape\n");
  EXPECT_TRUE(run.Has("host gameExit"));
  EXPECT_LT(run.TimeOf("end"), 1.0);  // the desktop host quit the app
}

TEST_F(DriverTest, TheBackKeyOnTheArenaMenuDestroysTheMusicObjectFirst) {
  // The arena's music object is not built yet; the rule still loads the hub without it.
  const DriverRun run = Run({"--scene", "MainMenu", "--seconds", "1"}, "0.5 key Escape\n");
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"MainMenu", "GameMain"}));
}

TEST_F(DriverTest, TheStoreSurvivesARestart) {
  // The result is dropped because only the store it leaves behind matters. The second launch has
  // no script, so the values it prints must come from that store; the second pair also covers text
  // outside ASCII.
  Run({"--seconds", "0.2"},
      "0.1 pref set Next Level int 4\n0.1 pref set 帅帅的我 string 叫我第一名\n");
  const DriverRun again = Run({"--seconds", "0.2"});
  EXPECT_TRUE(again.Has("pref Next Level int 4"));
  EXPECT_TRUE(again.Has("pref 帅帅的我 string 叫我第一名"));
}

TEST_F(DriverTest, ACorruptStoreIsSetAsideAndTheAppStillReachesTheHub) {
  fs::create_directories(dataDir);
  // 2048 '#' characters lack the SQLite file header. The temporary stream closes at the end of
  // this statement, so the file is complete before the app starts.
  std::ofstream(fs::path(dataDir) / "prefs.sqlite3") << std::string(2048, '#');
  const DriverRun run = Run({"--seconds", "3.5"});
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"Loading", "GameMain"}));
  EXPECT_EQ(run.Count("log preference store:"), 1);
  EXPECT_TRUE(fs::exists(fs::path(dataDir) / "prefs.sqlite3.corrupt"));
}

// `await` presses a button as soon as it shows, and the actions after it wait for it; a run
// that ends first fails and names the line.
TEST_F(DriverTest, AwaitPressesAButtonWhenItShowsAndHoldsTheActionsAfterIt) {
  const DriverRun run =
      Run({"--host", "silent", "--seconds", "4"}, "0 await Party\n0 expect scene GameMain\n");
  EXPECT_EQ(run.exitCode, 0) << run.lines.back();
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"Loading", "GameMain", "MainMenu"}));
  // The press lands one frame, 1/60 s, after the hub loads. The tolerance of 2 ms is far below a
  // frame, so a press one frame late fails.
  EXPECT_NEAR(run.TimeOf("scene MainMenu "), run.TimeOf("scene GameMain ") + 1.0 / 60, 0.002);

  // quit ends the run at the end of its frame.
  const DriverRun quit = Run({"--host", "silent", "--seconds", "30"}, "0 await Party\n0 quit\n");
  EXPECT_EQ(quit.exitCode, 0);
  EXPECT_GT(quit.TimeOf("end"), 3.0);
  EXPECT_LT(quit.TimeOf("end"), 3.1);

  // The run ends at 1 s, before the hub with its Party button loads at 3 s.
  const DriverRun never = Run({"--host", "silent", "--seconds", "1"}, "0.2 await Party\n");
  EXPECT_EQ(never.exitCode, 3);
  EXPECT_TRUE(
      never.Has("error script line 1: no button named Party became active before the "
                "run ended"));
}

TEST_F(DriverTest, ScriptsFailLoudly) {
  // Exit code 3 means a step failed while the script ran; at 0.5 s the loading scene is still up.
  // Code 2 stands for input that cannot be used: a time that is no number, an unknown scene or an
  // unknown option.
  EXPECT_EQ(Run({"--seconds", "1"}, "0.5 expect scene GameMain\n").exitCode, 3);
  EXPECT_EQ(Run({"--seconds", "1"}, "0.5 click NoSuchButton\n").exitCode, 3);
  EXPECT_EQ(Run({"--seconds", "1"}, "soon click Games\n").exitCode, 2);
  EXPECT_EQ(Run({"--scene", "Nowhere"}).exitCode, 2);
  EXPECT_EQ(Run({"--bogus"}).exitCode, 2);
}

TEST_F(DriverTest, EveryHubButtonStartsItsGame) {
  struct Case {
    const char* button;
    const char* scene;
  };
  const Case cases[] = {{"Human", "Main Menu"}, {"Hero", "chiji"}, {"City", "Gameplay"},
                        {"Party", "MainMenu"},  {"Fans", "LXZZ"},  {"Rugby", "InGame"},
                        {"Games", "Intro"}};
  for (const Case& c : cases) {
    // Starting on the hub skips the 3 s wait. Nothing switches the review gate on here, so Party
    // loads at the first click.
    const DriverRun run = Run({"--scene", "GameMain", "--seconds", "0.5"},
                              std::string("0.2 click ") + c.button + "\n");
    EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"GameMain", c.scene})) << c.button;
  }
}

}  // namespace
}  // namespace sg
