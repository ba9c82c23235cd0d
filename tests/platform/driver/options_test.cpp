/*
 * Gives ParseOptions argument lists it must refuse, checking that the message names the culprit,
 * and one list whose values must come back as given.
 */
#include "platform/driver/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sg {
namespace {

TEST(OptionsTest, BadNumbersAndCombinationsAreRefused) {
  struct Case {
    std::vector<std::string> args;
    const char* names;  // a part of the message
  };
  // 1e999 is too large for a double, and 4294967297 is 2^32 + 1, which would wrap to 1 if it were
  // cut to 32 bits.
  const Case cases[] = {
      {{"--seconds", "inf"}, "--seconds"},
      {{"--seconds", "nan"}, "--seconds"},
      {{"--seconds", "1e999"}, "--seconds"},
      {{"--seconds", "-1"}, "--seconds"},
      {{"--seconds", " 1"}, "--seconds"},
      {{"--seconds", "0x10"}, "--seconds"},
      {{"--screenshot", "a.png", "--at", "nan"}, "--at"},
      {{"--at", "1"}, "--at needs --screenshot"},
      {{"--screenshot", "shot.jpg"}, ".png"},
      {{"--screenshot", "png"}, ".png"},
      {{"--host-layout", "4294967297"}, "--host-layout"},
      {{"--size", "99999999999x500"}, "--size"},
      {{"--headless", "--record", "run.txt"}, "--record"},
      {{"--record"}, "--record"},
  };
  // An accepted list leaves the message empty, where no name can be found, so this check also
  // fails when nothing was refused.
  for (const Case& c : cases) {
    const ParsedOptions parsed = ParseOptions(c.args);
    EXPECT_NE(parsed.error.find(c.names), std::string::npos)
        << ::testing::PrintToString(c.args) << " -> " << parsed.error;
  }
}

TEST(OptionsTest, GoodCombinationsAreKept) {
  // The extension is matched without regard to case, but the path keeps its own spelling.
  const ParsedOptions parsed =
      ParseOptions({"--screenshot", "Shot.PNG", "--at", "2.5", "--seconds", "3", "--record", "r"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.screenshotPath, "Shot.PNG");
  EXPECT_EQ(parsed.options.screenshotAt, 2.5);
  EXPECT_EQ(parsed.options.seconds, 3.0);
  EXPECT_EQ(parsed.options.recordPath, "r");
}

}  // namespace
}  // namespace sg
