// A window run driven by real X input (xdotool) is recorded with --record and played again
// headless: the same scenes at the same times and the same store at the end.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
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
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
      GTEST_SKIP() << "no display (run the suite under xvfb-run)";
    if (!Shell("command -v xdotool >/dev/null"))
      GTEST_SKIP() << "xdotool is not installed (scripts/deps.sh test installs it)";
    dir = fs::temp_directory_path() / ("sg-record-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(RecordReplayTest, ARecordedWindowRunReplaysHeadlessToTheSameScenesAndStore) {
  const fs::path recording = dir / "run.txt";
  const fs::path pidFile = dir / "pid";
  const fs::path transcript = dir / "window.txt";
  const std::string binary = std::string(SG_TEST_BINARY_DIR) + "/app/sevengames";
  // The window run, in the background; the shell's pid becomes the game's through exec.
  const std::string launch = "sh -c 'echo $$ > " + pidFile.string() + "; exec " + binary +
                             " --scene GameMain --seconds 6 --data-dir " +
                             (dir / "window-data").string() + " --record " + recording.string() +
                             "' > " + transcript.string() + " 2>" +
                             (dir / "window-errors.txt").string() + " &";
  ASSERT_TRUE(Shell(launch));
  for (int i = 0; i < 200 && ReadFile(pidFile).empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  const std::string pid = std::to_string(std::atoi(ReadFile(pidFile).c_str()));
  const fs::path windowIdFile = dir / "window-id";
  ASSERT_TRUE(Shell("timeout 20 xdotool search --sync --onlyvisible --pid " + pid + " > " +
                    windowIdFile.string()));
  const std::string window = std::to_string(std::atol(ReadFile(windowIdFile).c_str()));

  // The player taps the Hero tile of the hub, then presses the back key in its game.
  const ScreenRect hero = ::sg::testing::LayoutOfScene("GameMain").Rect("Canvas/Hero");
  const int x = int(hero.center().x);
  const int y = 960 - int(hero.center().y);  // X counts rows from the top
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  EXPECT_TRUE(Shell("xdotool windowraise " + window + " mousemove --window " + window + " " +
                    std::to_string(x) + " " + std::to_string(y) + " click 1"));
  std::this_thread::sleep_for(std::chrono::milliseconds(2000));
  EXPECT_TRUE(Shell("xdotool windowraise " + window + " mousemove --window " + window +
                    " 20 20 key Escape"));
  // The run ends by itself after 6 s of game time.
  Shell("timeout 60 sh -c 'while kill -0 " + pid + " 2>/dev/null; do sleep 0.1; done'");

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

  const DriverRun replay =
      ::sg::testing::RunDriver({"--scene", "GameMain", "--host", "silent", "--seed", "1",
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
