/*
 * Runs the game's executable as a child process and turns its output into a transcript that tests
 * can query. A script is written to a temporary file, the command line is assembled and quoted for
 * the shell, and standard output, standard error and the exit code are collected. Transcript lines
 * start with a time, followed by a space and the event; the query methods split there. The test
 * base gives each test its own data directory, cleared before and after, which its runs can share.
 */
#include "support/driver_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace sg::testing {

namespace fs = std::filesystem;

std::vector<std::string> DriverRun::Events() const {
  std::vector<std::string> out;
  for (const auto& l : lines) {
    const size_t space = l.find(' ');
    // Cuts off the time, so "1.5 scene Hub 0" becomes "scene Hub 0"; a line without a space is
    // kept whole.
    out.push_back(space == std::string::npos ? l : l.substr(space + 1));
  }
  return out;
}

bool DriverRun::Has(const std::string& event) const {
  for (const auto& e : Events()) {
    if (e == event)
      return true;
  }
  return false;
}

// Gives the time of the first event that starts with the prefix, or -1 when there is none.
double DriverRun::TimeOf(const std::string& prefix) const {
  for (const auto& l : lines) {
    const size_t space = l.find(' ');
    if (space != std::string::npos && l.compare(space + 1, prefix.size(), prefix) == 0) {
      return std::atof(l.substr(0, space).c_str());
    }
  }
  return -1;
}

int DriverRun::Count(const std::string& prefix) const {
  int n = 0;
  for (const auto& e : Events())
    n += e.rfind(prefix, 0) == 0 ? 1 : 0;
  return n;
}

std::vector<std::string> DriverRun::Scenes() const {
  std::vector<std::string> out;
  for (const auto& e : Events()) {
    if (e.rfind("scene ", 0) != 0)
      continue;
    const std::string rest = e.substr(6);
    // Drops the last word only, so a scene name with spaces stays intact: "Game Main 3" gives
    // "Game Main".
    out.push_back(rest.substr(0, rest.rfind(' ')));
  }
  return out;
}

std::string TempDataDir(const std::string& tag) {
  // The process id keeps test processes that run side by side apart. Only the path is built here;
  // nothing is created.
  const fs::path dir =
      fs::temp_directory_path() / ("sg-e2e-" + std::to_string(getpid()) + "-" + tag);
  return dir.string();
}

namespace {
// Wraps an argument in single quotes for the shell. A quote inside has to close, escape and reopen
// them, so it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
  std::string out = "'";
  for (char c : s)
    out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}
}  // namespace

namespace {

DriverRun Run(const std::vector<std::string>& args, const std::string& script, bool headless,
              bool seeded = true) {
  static int counter = 0;
  const std::string stem = "sg-e2e-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
  const fs::path scriptPath = fs::temp_directory_path() / (stem + "-script.txt");
  const fs::path errorPath = fs::temp_directory_path() / (stem + "-stderr.txt");
  // The unnamed stream closes at the end of this statement, so the script is complete on disk
  // before the child starts.
  std::ofstream(scriptPath) << script;
  std::string command = Quote(std::string(SG_TEST_BINARY_DIR) + "/app/sevengames");
  if (headless)
    command += " --headless";
  for (const auto& a : args)
    command += " " + Quote(a);
  // Tests replay one series of draws unless they choose a seed or ask for a random one.
  if (seeded && std::find(args.begin(), args.end(), "--seed") == args.end())
    command += " --seed 1";
  // A test that names its own --script file gets that one.
  if (std::find(args.begin(), args.end(), "--script") == args.end())
    command += " --script " + Quote(scriptPath.string());
  // Standard error goes to its own file, so that it cannot mix with the transcript lines read from
  // the pipe.
  command += " 2>" + Quote(errorPath.string());
  DriverRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr)
    return run;
  std::string text;
  char buf[4096];
  // The pipe is read to its end before pclose waits; a child blocked on a full pipe would
  // otherwise never finish.
  for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;)
    text.append(buf, n);
  const int status = pclose(pipe);
  // A status that is not a normal exit is reported as -1.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    run.lines.push_back(line);
  std::ostringstream errors;
  errors << std::ifstream(errorPath).rdbuf();
  run.errors = errors.str();
  fs::remove(scriptPath);
  fs::remove(errorPath);
  return run;
}

}  // namespace

DriverRun RunDriver(const std::vector<std::string>& args, const std::string& script) {
  return Run(args, script, true);
}

DriverRun RunDriverUnseeded(const std::vector<std::string>& args, const std::string& script) {
  return Run(args, script, true, false);
}

DriverRun RunDriverInWindow(const std::vector<std::string>& args, const std::string& script) {
  return Run(args, script, false);
}

void DriverTestBase::SetUp() {
  std::string tag = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  // Names of parameterised tests contain slashes, which would turn the tag into nested
  // directories.
  for (char& c : tag)
    c = c == '/' ? '-' : c;
  dataDir = TempDataDir(tag);
  fs::remove_all(dataDir);
}

void DriverTestBase::TearDown() {
  fs::remove_all(dataDir);
}

DriverRun DriverTestBase::Run(std::vector<std::string> args, const std::string& script,
                              bool fresh) {
  // Passing false for fresh keeps the data of the test's previous run, so a second run can start
  // from what the first one saved.
  if (fresh)
    fs::remove_all(dataDir);
  args.insert(args.end(), {"--data-dir", dataDir});
  return RunDriver(args, script);
}

}  // namespace sg::testing
