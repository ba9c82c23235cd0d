// A window run driven by real X input (xdotool) is recorded with --record and played again
// headless: the same scenes at the same times and the same store at the end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "devices/present/scene_layout.h"
#include "support/driver_run.h"

namespace sg {
namespace {

namespace fs = std::filesystem;
using ::sg::testing::DriverRun;

bool Shell(const std::string& command) {
  return std::system(command.c_str()) == 0;
}

std::string ReadFile(const fs::path& path) {
  std::ostringstream out;
  out << std::ifstream(path).rdbuf();
  return out.str();
}

// The lines that tell what a run did, with their times: scene changes and the final store.
std::vector<std::string> ScenesAndStore(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& l : lines) {
    const size_t space = l.find(' ');
    if (space == std::string::npos)
      continue;
    const std::string event = l.substr(space + 1);
    if (event.rfind("scene ", 0) == 0)
      out.push_back(l);
    if (event.rfind("pref ", 0) == 0)
      out.push_back(event);  // written at exit: its time is the end of the run
  }
  return out;
}

class RecordReplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"xdotool", "xvfb-run"}) {
      if (!Shell(std::string("command -v ") + tool + " >/dev/null"))
        GTEST_SKIP() << tool << " is not installed (scripts/deps.sh test installs it)";
    }
    dir = fs::temp_directory_path() / ("sg-record-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(RecordReplayTest, ARecordedWindowRunReplaysHeadlessToTheSameScenesAndStore) {
  const fs::path recording = dir / "run.txt";
  const fs::path transcript = dir / "window.txt";
  const std::string binary = std::string(SG_TEST_BINARY_DIR) + "/app/sevengames";
  // The player taps the Hero tile of the hub, then presses the back key in its game.
  const ScreenRect hero = ::sg::testing::LayoutOfScene("GameMain").Rect("Canvas/Hero");
  const int x = int(hero.center().x);
  const int y = 960 - int(hero.center().y);  // X counts rows from the top
  // Real X input goes to whatever window is under the pointer: the run gets a display of its
  // own, so that no other test's window is in the way (nor gets this test's clicks).
  const fs::path player = dir / "player.sh";
  // Each step waits for the game to be ready for it (its frames may be slow under sanitizers):
  // the first host answer shows the frame loop is running, the scene line that the tap landed.
  std::ofstream(player)
      << "set -e\n"
      << "wait_for() {\n"
      << "  for i in $(seq 600); do grep -q \"$1\" " << transcript.string()
      << " && return 0; sleep 0.1; done\n"
      << "}\n"
      << binary << " --scene GameMain --seconds 8 --data-dir " << (dir / "window-data").string()
      << " --record " << recording.string() << " > " << transcript.string() << " 2> "
      << (dir / "errors.txt").string() << " &\n"
      << "pid=$!\n"
      << "win=$(timeout 60 xdotool search --sync --onlyvisible --pid $pid | head -n 1)\n"
      << "wait_for callback\n"
      << "sleep 0.5\n"
      << "xdotool mousemove --window $win " << x << " " << y << " click 1\n"
      << "wait_for 'scene chiji'\n"
      << "sleep 0.5\n"
      << "xdotool mousemove --window $win 20 20 windowfocus $win key Escape\n"
      << "wait $pid\n";
  ASSERT_TRUE(Shell("timeout 120 xvfb-run -a -s '-screen 0 1280x1024x24' sh " + player.string()))
      << ReadFile(dir / "errors.txt");

  std::vector<std::string> windowLines;
  {
    std::istringstream in(ReadFile(transcript));
    for (std::string l; std::getline(in, l);)
      windowLines.push_back(l);
  }
  const std::string script = ReadFile(recording);
  ASSERT_NE(script.find("touch 0 down"), std::string::npos) << script;
  ASSERT_NE(script.find("keydown Escape"), std::string::npos) << script;
  ASSERT_NE(script.find("host GetValueOfVideoCallback"), std::string::npos) << script;
  std::smatch seconds;
  ASSERT_TRUE(std::regex_search(script, seconds, std::regex("replay with --seconds ([0-9.e+-]+)")));

  std::smatch seed;  // the window run drew its own seed; the recording names it
  ASSERT_TRUE(std::regex_search(script, seed, std::regex("recording, seed ([0-9]+)")));
  const DriverRun replay =
      ::sg::testing::RunDriver({"--scene", "GameMain", "--host", "silent", "--seed", seed[1].str(),
                                "--data-dir", (dir / "replay-data").string(), "--seconds",
                                seconds[1].str(), "--script", recording.string()});
  ASSERT_EQ(replay.exitCode, 0) << replay.errors;
  const std::vector<std::string> played = ScenesAndStore(windowLines);
  ASSERT_GE(played.size(), 2u);
  EXPECT_NE(played[1].find("scene chiji"), std::string::npos)
      << "the tap reached the hub: " << ::testing::PrintToString(played);
  EXPECT_EQ(ScenesAndStore(replay.lines), played);
}

}  // namespace
}  // namespace sg
