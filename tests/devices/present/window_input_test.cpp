#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "devices/present/scene_layout.h"
#include "support/driver_run.h"

namespace sg {
namespace {

using ::sg::testing::DriverRun;

// The same script drives the window build and the headless build to the same place: input in
// the window goes through the same script path, hit tests and scene routing.
class WindowInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
      GTEST_SKIP() << "no display (run the suite under xvfb-run)";
  }

  // Runs both builds with fresh stores; the windowed run shows a real window.
  static std::pair<DriverRun, DriverRun> RunBoth(const std::string& tag, const std::string& script,
                                                 std::vector<std::string> args = {}) {
    auto withStore = [&](const std::string& which) {
      std::vector<std::string> a = args;
      a.insert(a.end(), {"--data-dir", ::sg::testing::TempDataDir(tag + "-" + which)});
      return a;
    };
    return {::sg::testing::RunDriver(withStore("headless"), script),
            ::sg::testing::RunDriverInWindow(withStore("window"), script)};
  }
};

// What a run did, apart from when: the host calls it made and the store it left. The window runs
// on the wall clock, so on a busy machine a callback may land a frame earlier or later relative
// to a scene load; the order of those lines is not compared.
std::vector<std::string> CallsAndStore(const DriverRun& run) {
  std::vector<std::string> out;
  for (const std::string& e : run.Events()) {
    if (e.rfind("host ", 0) == 0 || e.rfind("pref ", 0) == 0)
      out.push_back(e);
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::string TapAt(double time, const ScreenRect& r) {
  const Vec2 c = r.center();
  return std::to_string(time) + " tap " + std::to_string(int(c.x)) + " " +
         std::to_string(int(c.y)) + "\n";
}

TEST_F(WindowInputTest, ATapOnAHubTileLoadsTheSameSceneAsHeadless) {
  const ScreenRect hero = ::sg::testing::LayoutOfScene("GameMain").Rect("Canvas/Hero");
  // A window frame on a loaded machine (sanitizers) can take longer than the headless one, so
  // the script waits for each scene instead of timing it.
  const std::string script =
      "3.0 wait scene GameMain\n" + TapAt(3.5, hero) + "3.6 wait scene chiji\n3.7 quit\n";
  const auto [headless, window] = RunBoth("tap", script, {"--seconds", "60"});
  ASSERT_EQ(headless.exitCode, 0) << headless.errors;
  ASSERT_EQ(window.exitCode, 0) << window.errors;
  const std::vector<std::string> route = {"Loading", "GameMain", "chiji"};
  EXPECT_EQ(headless.Scenes(), route);
  EXPECT_EQ(window.Scenes(), route);
  EXPECT_EQ(CallsAndStore(window), CallsAndStore(headless));
}

TEST_F(WindowInputTest, ClicksAndTheBackKeyRouteAlikeThroughLandscapeScenes) {
  // The window turns to landscape for the party title and its menu, and back for the hub.
  // Game time can fall behind the wall clock in a window on a loaded machine, so the script
  // waits for each scene instead of timing it.
  const std::string script =
      "3.5 await Games\n"
      "3.5 wait scene Intro\n"
      "3.7 key Escape\n"  // ignored on the title screen
      "3.8 wait scene menu\n"
      "4.0 key Escape\n"  // the menu's back key returns to the hub
      "4.1 wait scene GameMain\n"
      "4.2 quit\n";
  const auto [headless, window] = RunBoth("click", script, {"--seconds", "60"});
  ASSERT_EQ(headless.exitCode, 0) << headless.errors;
  ASSERT_EQ(window.exitCode, 0) << window.errors;
  EXPECT_EQ(window.Scenes(),
            (std::vector<std::string>{"Loading", "GameMain", "Intro", "menu", "GameMain"}));
  EXPECT_EQ(CallsAndStore(window), CallsAndStore(headless));
}

TEST_F(WindowInputTest, WithoutADisplayTheWindowBuildSaysSoAndStops) {
  setenv("SG_SAVED_DISPLAY", std::getenv("DISPLAY"), 1);
  unsetenv("DISPLAY");
  const DriverRun run = ::sg::testing::RunDriverInWindow(
      {"--seconds", "1", "--data-dir", ::sg::testing::TempDataDir("nodisplay")});
  setenv("DISPLAY", std::getenv("SG_SAVED_DISPLAY"), 1);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.errors.find("--headless"), std::string::npos) << run.errors;
  EXPECT_TRUE(run.lines.empty());  // nothing started
}

}  // namespace
}  // namespace sg
