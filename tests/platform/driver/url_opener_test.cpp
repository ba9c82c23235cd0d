/*
 * Checks which addresses get through to an opener and how they are handed on. One table of
 * addresses serves both the engine's opener hook, replaced here by a recorder, and the system
 * opener, which starts a small shell script that writes down its arguments. The script runs as a
 * separate process, so those tests wait for its output file instead of reading it at once.
 */
#include "platform/driver/url_opener.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

namespace fs = std::filesystem;

// Addresses a store page or a link in the game could carry, and whether they may be opened.
struct UrlCase {
  const char* url;
  bool safe;
};
const UrlCase kUrls[] = {
    {"https://sevengames.example/store/android", true},
    {"http://sevengames.example/a?b=1&c=$(id);`id`", true},  // a shell would run these
    {"https://", true},
    {"ftp://example.com/file", false},
    {"file:///etc/passwd", false},
    {"javascript:alert(1)", false},
    {"HTTPS://EXAMPLE.COM", false},
    {"https://example.com/a b", false},         // a space would split the argument
    {"https://example.com/\nrm -rf ~", false},  // control characters
    {"https://example.com/\t", false},
    {" https://example.com", false},
    {"-https://example.com", false},  // would read as an option of the opener
    {"", false},
};

class OpenUrlTest : public testing::EngineFixture {};

TEST_F(OpenUrlTest, OnlyHttpAndHttpsAddressesWithoutControlsOrSpacesReachTheOpener) {
  std::vector<std::string> opened;
  // The recorder copies the view into a string, since the characters it points to need not outlive
  // the call.
  engine().urlOpener = [&](std::string_view url) { opened.emplace_back(url); };
  std::vector<std::string> expected;
  for (const UrlCase& c : kUrls) {
    EXPECT_EQ(Application::IsSafeUrl(c.url), c.safe) << c.url;
    Application::OpenURL(c.url);
    if (c.safe)
      expected.emplace_back(c.url);
  }
  // Comparing the whole lists catches a refused address that got through as well as a missing,
  // repeated or reordered one.
  EXPECT_EQ(opened, expected);
}

TEST(LoggingUrlOpenerTest, LogsTheAddressInsteadOfOpeningIt) {
  std::vector<std::string> lines;
  const int sink = Log::AddSink([&](std::string_view l) { lines.emplace_back(l); });
  LoggingUrlOpener()("https://sevengames.example/store/android");
  Log::RemoveSink(sink);
  EXPECT_EQ(lines,
            std::vector<std::string>{"open address: https://sevengames.example/store/android"});
}

// The system opener, pointed at a stand-in program that records its arguments.
class SystemUrlOpenerTest : public ::testing::Test {
 protected:
  // The process ID in the directory name keeps test processes that run at the same time out of
  // each other's files.
  void SetUp() override {
    dir = fs::temp_directory_path() / ("sg-url-" + std::to_string(getpid()));
    fs::create_directories(dir);
    program = dir / "fake-opener";
    const std::string args = (dir / "args").string();
    // The script writes to a temporary name and renames it at the end, so a reader that sees
    // "args" sees it complete. The stream is a temporary that closes with this statement, before
    // the program is started.
    std::ofstream(program) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                           << args << ".tmp' && mv '" << args << ".tmp' '" << args << "'\n";
    // The owner needs the execute permission, without which the script could not be started.
    fs::permissions(program, fs::perms::owner_all);
  }
  void TearDown() override { fs::remove_all(dir); }
  // The recorded arguments, waiting a little for the child to run.
  std::vector<std::string> RecordedArgs() {
    // Waits at most 200 × 10 ms, about two seconds. If the file never appears, the stream fails to
    // open and the result is an empty list.
    for (int i = 0; i < 200 && !fs::exists(dir / "args"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(dir / "args");
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);)
      out.push_back(line);
    return out;
  }
  fs::path dir, program;
};

TEST_F(SystemUrlOpenerTest, PassesTheAddressAsOneArgumentThatNoShellSees) {
  const std::string d = dir.string();
  // A shell would expand ${IFS} to blanks and run touch, yet the address itself contains no space
  // and so passes the check. The two files would be the evidence of a shell.
  const std::string url =
      "https://sevengames.example/?q=$(touch${IFS}" + d + "/pwned);`touch${IFS}" + d + "/pwned2`";
  SystemUrlOpener(program.string())(url);
  EXPECT_EQ(RecordedArgs(), std::vector<std::string>{url});
  EXPECT_FALSE(fs::exists(dir / "pwned"));
  EXPECT_FALSE(fs::exists(dir / "pwned2"));
}

TEST_F(SystemUrlOpenerTest, RefusesUnsafeAddressesWithoutStartingAnything) {
  std::vector<std::string> lines;
  const int sink = Log::AddSink([&](std::string_view l) { lines.emplace_back(l); });
  for (const UrlCase& c : kUrls) {
    if (!c.safe)
      SystemUrlOpener(program.string())(c.url);
  }
  Log::RemoveSink(sink);
  // A child started by mistake would need a moment to write its file, so looking at once could
  // miss it.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(fs::exists(dir / "args"));
  // The table has three addresses marked safe, and each of the others must log exactly one line.
  EXPECT_EQ(lines.size(), std::size(kUrls) - 3);
}

TEST_F(SystemUrlOpenerTest, AMissingOpenerIsLoggedNotFatal) {
  std::vector<std::string> lines;
  const int sink = Log::AddSink([&](std::string_view l) { lines.emplace_back(l); });
  // The sink is removed right after this call, so the failure has to be logged before the call
  // returns.
  SystemUrlOpener((dir / "no-such-opener").string())("https://sevengames.example/");
  Log::RemoveSink(sink);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("cannot start"), std::string::npos);
}

}  // namespace
}  // namespace sg
