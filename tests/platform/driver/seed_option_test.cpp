#include <gtest/gtest.h>

#include <string>

#include "platform/driver/options.h"

namespace sg {
namespace {

// A run without --seed draws its own; every seed a transcript can name is accepted back.
TEST(SeedOptionTest, EverySixtyFourBitSeedIsAcceptedAndNothingElse) {
  struct Case {
    const char* text;
    bool valid;
    uint64_t seed;
  };
  const Case cases[] = {
      {"0", true, 0},
      {"1", true, 1},
      {"18446744073709551615", true, UINT64_MAX},
      {"18446744073709551616", false, 0},  // one past the largest
      {"-1", false, 0},
      {"12x", false, 0},
      {"", false, 0},
  };
  for (const Case& c : cases) {
    const ParsedOptions parsed = ParseOptions({"--seed", c.text});
    EXPECT_EQ(parsed.error.empty(), c.valid) << c.text;
    if (c.valid) {
      EXPECT_TRUE(parsed.options.seedGiven) << c.text;
      EXPECT_EQ(parsed.options.seed, c.seed) << c.text;
    }
  }
  EXPECT_FALSE(ParseOptions({"--seed"}).error.empty());
  EXPECT_FALSE(ParseOptions({"--headless"}).options.seedGiven);
}

}  // namespace
}  // namespace sg
