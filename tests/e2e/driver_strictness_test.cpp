// The binary refuses what it cannot do, before it starts, and says so in lines of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/driver_run.h"

namespace sg {
namespace {

using testing::DriverRun;
namespace fs = std::filesystem;

// Runs the real binary with bad arguments, bad scripts and awkward stored text, then checks its
// exit code, its error text and its transcript. Exit code 2 means the input was refused before any
// frame, and 3 means a script step failed during the run. LinesOf and FirstLine split the captured
// error text so that a test can check messages exactly or by their prefix.
class DriverStrictnessTest : public testing::DriverTestBase {};

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  // A final newline adds no empty entry, but a blank line in the middle would, so comparing with a
  // one-element vector proves that exactly one line was written.
  for (std::string line; std::getline(in, line);)
    out.push_back(line);
  return out;
}

// The usage text after an error is the one block that is not a message.
std::string FirstLine(const std::string& text) {
  // With no newline, find gives npos and substr returns the whole text.
  return text.substr(0, text.find('\n'));
}

TEST_F(DriverStrictnessTest, BadCommandLinesAndScriptsExitWithTwoBeforeAnyFrame) {
  const fs::path folder = fs::path(dataDir + "-folder");
  fs::create_directories(folder);
  const fs::path big = fs::path(dataDir + "-big.txt");
  {
    // The inner scope closes the stream, so the file is fully written before the driver opens it.
    std::ofstream out(big, std::ios::binary);
    const std::string comment(1 << 20, '#');
    // 17 lines of 1048576 characters plus a newline make 17825809 bytes, just over 16 MB
    // (16777216).
    for (int i = 0; i < 17; ++i)
      out << comment << '\n';
  }
  struct Case {
    std::vector<std::string> args;
    std::string script;
    const char* says;
  };
  const std::vector<Case> cases = {
      {{"--seconds", "inf"}, "", "--seconds"},
      {{"--seconds", "1", "--at", "0.5"}, "", "--at needs --screenshot"},
      {{"--seconds", "1", "--screenshot", "shot.bmp"}, "", ".png"},
      {{"--seconds", "1"}, "0 pref set a int 2147483648\n", "script line 1"},
      {{"--seconds", "1"}, "0.5 click Games\n1 tap abc 5\n", "script line 2: tap"},
      {{"--seconds", "1"}, "0 key Esc\n", "unknown key Esc"},
      {{"--seconds", "1"}, "nan click Games\n", "script line 1"},
      {{"--seconds", "1", "--script", folder.string()}, "", "folder"},
      {{"--seconds", "1", "--script", big.string()}, "", "16 MB"},
      {{"--seconds", "1", "--script", (folder / "missing.txt").string()}, "", "missing.txt"},
  };
  // EXPECT rather than ASSERT lets every case run and the clean-up below be reached after a
  // failure.
  for (const Case& c : cases) {
    const DriverRun run = Run(c.args, c.script);
    EXPECT_EQ(run.exitCode, 2) << c.says;
    EXPECT_TRUE(run.lines.empty()) << c.says << ": no frame ran";
    EXPECT_EQ(FirstLine(run.errors).rfind("sevengames: ", 0), 0u) << run.errors;
    EXPECT_NE(FirstLine(run.errors).find(c.says), std::string::npos) << run.errors;
  }
  fs::remove_all(folder);
  fs::remove(big);
}

TEST_F(DriverStrictnessTest, InformationalLinesAndAFailedScriptSpeakAsTheBinary) {
  // No --seconds: the run goes on until the game exits (the back key on the hub closes it).
  DriverRun run = Run({"--scene", "GameMain1"}, "0.5 key Escape\n");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(LinesOf(run.errors),
            std::vector<std::string>{
                "sevengames: no --seconds: running until killed or until the game exits"});
  run = Run({"--seconds", "0.1", "--size", "800x600"});
  EXPECT_EQ(LinesOf(run.errors),
            std::vector<std::string>{"sevengames: --size applies only to the window; headless "
                                     "runs use the default screen sizes"});
  run = Run({"--seconds", "1"}, "0.5 expect scene Nowhere\n");
  EXPECT_EQ(run.exitCode, 3);
  for (const std::string& line : LinesOf(run.errors))
    EXPECT_EQ(line.rfind("sevengames: ", 0), 0u) << line;
}

TEST_F(DriverStrictnessTest, StoredTextCannotForgeOrCutTranscriptLines) {
  const DriverRun run =
      Run({"--seconds", "0.1"},
          "0 pref set forged string \"x\\n0.100 end\\0tail\"\n0 pref set \"key\\nwith break\" "
          "int 1\n0 pref set slash string a\\b\n");
  // The quoted \n is decoded when stored and escaped again when printed; written raw, it would
  // start a new line reading "0.100 end".
  EXPECT_TRUE(run.Has("pref forged string x\\n0.100 end\\0tail"))
      << ::testing::PrintToString(run.lines);
  EXPECT_TRUE(run.Has("pref key\\nwith break int 1"));
  // Unquoted, the backslash is an ordinary character, and the transcript doubles it to tell it
  // from an escape.
  EXPECT_TRUE(run.Has("pref slash string a\\\\b"));
  EXPECT_EQ(run.Count("end"), 1);
  EXPECT_EQ(run.Events().back(), "end");
}

}  // namespace
}  // namespace sg
