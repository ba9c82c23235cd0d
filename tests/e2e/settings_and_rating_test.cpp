/*
 * Plays short scripted launches and checks what the settings panel, the title screen and the
 * rating prompt leave behind. A script line is a time in seconds and an action; afterwards the
 * tests read the exit code, the scenes entered and the logged preferences. The launches of the
 * first test build on what earlier ones stored, so their order matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/driver_run.h"

namespace sg {
namespace {

using testing::DriverRun;

class SettingsDriverTest : public testing::DriverTestBase {};

TEST_F(SettingsDriverTest, SwitchesSurviveARestart) {
  const DriverRun first = Run({"--scene", "GameMain", "--seconds", "1"},
                              "0.2 click OpenOption\n"
                              "0.3 click OffAllSound\n"
                              "0.4 click OffVibration\n");
  ASSERT_EQ(first.exitCode, 0);
  // The stored value is 1 for off and 0 for on, as the OnVibration press further down confirms.
  EXPECT_TRUE(first.Has("pref AudioCheck int 1"));
  EXPECT_TRUE(first.Has("pref VibrationCheck int 1"));

  // After the restart the panel shows both switches off: their "on" buttons are hidden, so
  // pressing one fails the script...
  const DriverRun hidden = Run({"--scene", "GameMain", "--seconds", "1"},
                               "0.2 click OpenOption\n0.3 click OffAllSound\n");
  EXPECT_EQ(hidden.exitCode, 3);
  EXPECT_EQ(hidden.Count("error script line 2: no active button named OffAllSound"), 1);
  // ...and the "off" buttons are there to turn them back on.
  const DriverRun again = Run({"--scene", "GameMain", "--seconds", "1"},
                              "0.2 click OpenOption\n0.3 click OnVibration\n");
  ASSERT_EQ(again.exitCode, 0);
  EXPECT_TRUE(again.Has("pref VibrationCheck int 0"));
  // Only vibration was switched back, so the sound must still hold the 1 from the first launch.
  EXPECT_TRUE(again.Has("pref AudioCheck int 1"));
}

TEST_F(SettingsDriverTest, TheGamesButtonShowsTheTitleThenTheMenu) {
  const DriverRun run = Run({"--seconds", "8"}, "3.5 click Games\n");
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"Loading", "GameMain", "Intro", "menu"}));
  const double shown = run.TimeOf("scene Intro "), menu = run.TimeOf("scene menu ");
  // The title stays for 3.5 s. The lower bound forgives rounding, and the upper one allows two
  // steps of 1/60 s, about 3.533 s.
  EXPECT_GE(menu - shown, 3.5 - 1e-6);
  EXPECT_LE(menu - shown, 3.5 + 2.0 / 60);
  EXPECT_TRUE(run.Has("pref Language string ChinaS"));
  EXPECT_TRUE(run.Has("pref Lname string "));
}

TEST_F(SettingsDriverTest, TheSecondHubVisitAsksForARatingAndRateNowOpensTheStorePage) {
  const DriverRun run = Run({"--seconds", "9"},
                            "3.5 click Games\n"
                            "7.5 click BackToHub\n"
                            "8.0 click RateNow\n");
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.Scenes(),
            (std::vector<std::string>{"Loading", "GameMain", "Intro", "menu", "GameMain"}));
  EXPECT_EQ(run.Count("log open address: https://"), 1);
  // One visit without an answer leaves RateCount at 1, as the next test checks.
  EXPECT_TRUE(run.Has("pref RateCount int 3"));
  EXPECT_TRUE(run.Has("pref RandomCount int 1"));
}

TEST_F(SettingsDriverTest, TheFirstHubVisitDoesNotAsk) {
  const DriverRun run = Run({"--seconds", "4"}, "3.5 click Later\n");
  EXPECT_EQ(run.exitCode, 3);  // no prompt, so no "Later" button to press
  EXPECT_EQ(run.Count("error script line 1: no active button named Later"), 1);
  EXPECT_TRUE(run.Has("pref RateCount int 1"));
}

}  // namespace
}  // namespace sg
