#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sg::testing {

// One run of the real app binary in headless mode, with its transcript split into lines.
struct DriverRun {
  int exitCode = -1;
  std::vector<std::string> lines;
  std::string errors;  // what the run printed on standard error

  // Lines of the transcript without their time stamps.
  std::vector<std::string> Events() const;
  bool Has(const std::string& event) const;
  // Time stamp of the first line whose event starts with `prefix`, or -1.
  double TimeOf(const std::string& prefix) const;
  int Count(const std::string& prefix) const;
  // The scenes activated, in order.
  std::vector<std::string> Scenes() const;
};

// Runs `sevengames --headless ARGS` with `script` as its script. A fresh data folder is made for
// every distinct `dataDir` tag so that runs can share a store on purpose.
// Runs without --seed in ARGS get "--seed 1", so that a test replays one series of draws.
DriverRun RunDriver(const std::vector<std::string>& args, const std::string& script = {});
// The same, but a run without --seed draws its seed from the system, as a player's launch does.
DriverRun RunDriverUnseeded(const std::vector<std::string>& args, const std::string& script = {});
// The same in a window on the display of $DISPLAY (no --headless), on the wall clock.
DriverRun RunDriverInWindow(const std::vector<std::string>& args, const std::string& script = {});
std::string TempDataDir(const std::string& tag);

// A test that drives the real binary with a data folder of its own, named after the test and
// removed before and after it. Runs of one test share the store unless `fresh` is asked for.
class DriverTestBase : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  DriverRun Run(std::vector<std::string> args, const std::string& script = {}, bool fresh = false);
  std::string dataDir;
};

}  // namespace sg::testing
