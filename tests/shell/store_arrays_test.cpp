/*
 * Pins down the exact text in which arrays are stored, and what comes back when that text is
 * missing or damaged. Each array becomes one preference string with its elements joined by a
 * separator: a bar for numbers and booleans, a line break for strings unless another is given.
 * Most tests write an array, compare the raw string and read it back; others plant raw text to
 * reach the failure paths. The last test checks the number and date conversions by themselves.
 */
#include "shell/store_arrays.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/log.h"
#include "shell/invariant_text.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

class StoreArraysTest : public testing::EngineFixture {};

TEST_F(StoreArraysTest, IntegerArraysUseBarsAndReadBack) {
  struct Case {
    std::vector<int> values;
    std::string stored;
  };
  // The smallest int is written as a subtraction, because 2147483648 does not fit an int literal
  // before the minus is applied.
  const Case cases[] = {
      {{0, 0, 0, 0, 0, 0, 1, 0, 0, 0}, "0|0|0|0|0|0|1|0|0|0"},
      {{17}, "17"},
      {{-3, 0, 2147483647, -2147483647 - 1}, "-3|0|2147483647|-2147483648"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(StoreArrays::SetIntArray("k", c.values));
    EXPECT_EQ(PlayerPrefs::GetString("k"), c.stored);
    EXPECT_EQ(StoreArrays::GetIntArray("k"), c.values);
  }
}

TEST_F(StoreArraysTest, EmptyArraysAreNotStoredAndMissingKeysGiveDefaults) {
  EXPECT_FALSE(StoreArrays::SetIntArray("none", {}));
  EXPECT_FALSE(PlayerPrefs::HasKey("none"));
  EXPECT_FALSE(StoreArrays::SetStringArray("none", std::vector<std::string>{}));
  EXPECT_TRUE(StoreArrays::GetIntArray("none").empty());
  // The second argument is the value to fill with and the third the number of elements. The check
  // below shows that reading does not store that default.
  EXPECT_EQ(StoreArrays::GetIntArray("TheRecordNumber", 0, 10), std::vector<int>(10, 0));
  EXPECT_FALSE(PlayerPrefs::HasKey("TheRecordNumber"));
  EXPECT_EQ(StoreArrays::GetFloatArray("none", 1.5f, 2), (std::vector<float>{1.5f, 1.5f}));
  EXPECT_EQ(StoreArrays::GetStringArray("none", "x", 3), (std::vector<std::string>(3, "x")));
  // An existing key is never replaced by an empty array.
  StoreArrays::SetIntArray("kept", {4});
  EXPECT_FALSE(StoreArrays::SetIntArray("kept", {}));
  EXPECT_EQ(PlayerPrefs::GetString("kept"), "4");
}

TEST_F(StoreArraysTest, BooleansWriteCapitalisedAndReadAnyCase) {
  StoreArrays::SetBoolArray("b", {true, false});
  EXPECT_EQ(PlayerPrefs::GetString("b"), "True|False");
  PlayerPrefs::SetString("b", "true|FALSE");
  EXPECT_EQ(StoreArrays::GetBoolArray("b"), (std::vector<bool>{true, false}));
}

TEST_F(StoreArraysTest, FloatsUseTheGeneralFormWithSevenDigits) {
  StoreArrays::SetFloatArray("f", {0.1f, 2.5f, 1.0f / 3.0f, 1e-5f, 12345678.0f, -0.75f, 100.0f});
  // Seven significant digits turn 12345678 into 1.234568E+07 and a third into 0.3333333, while
  // 1e-5 is small enough to switch to an exponent.
  EXPECT_EQ(PlayerPrefs::GetString("f"), "0.1|2.5|0.3333333|1E-05|1.234568E+07|-0.75|100");
  const std::vector<float> back = StoreArrays::GetFloatArray("f");
  ASSERT_EQ(back.size(), 7u);
  // Seven digits do not restore every float bit for bit, so these are compared with a tolerance.
  EXPECT_FLOAT_EQ(back[2], 0.3333333f);
  EXPECT_FLOAT_EQ(back[3], 1e-5f);
}

TEST_F(StoreArraysTest, StringArraysSplitAtTheSeparatorWithoutEscaping) {
  StoreArrays::SetStringArray("s", {"帅帅的我", "a b", ""});
  EXPECT_EQ(PlayerPrefs::GetString("s"), "帅帅的我\na b\n");
  EXPECT_EQ(StoreArrays::GetStringArray("s"), (std::vector<std::string>{"帅帅的我", "a b", ""}));
  StoreArrays::SetStringArray("c", ',', {"x,y", "z"});
  // The comma inside "x,y" is not escaped, so two stored elements come back as three.
  EXPECT_EQ(StoreArrays::GetStringArray("c", ','), (std::vector<std::string>{"x", "y", "z"}));
  StoreArrays::SetStringArray("one", {""});
  // Empty text under an existing key reads as one empty string, unlike the integer arrays, where
  // it is unreadable.
  EXPECT_EQ(StoreArrays::GetStringArray("one"), (std::vector<std::string>{""}));
}

TEST_F(StoreArraysTest, VectorsNeedThreeStoredFloats) {
  StoreArrays::SetVector3("v", {1, -2, 3.5f});
  EXPECT_EQ(PlayerPrefs::GetString("v"), "1|-2|3.5");
  EXPECT_EQ(StoreArrays::GetVector3("v"), (Vec3{1, -2, 3.5f}));
  // Two floats are too few for a vector, so the whole value falls back to zero instead of keeping
  // the 1 and the 2.
  PlayerPrefs::SetString("v", "1|2");
  EXPECT_EQ(StoreArrays::GetVector3("v"), (Vec3{0, 0, 0}));
}

TEST_F(StoreArraysTest, AnUnreadableElementReadsAsMissingLogsAndKeepsTheText) {
  std::vector<std::string> lines;
  // The sink writes into the local list by reference, so it has to be removed before the test
  // returns.
  const int sink = Log::AddSink([&](std::string_view l) { lines.emplace_back(l); });
  for (const char* text : {"1|x|3", "", "1||2", "99999999999", "1.5"}) {
    PlayerPrefs::SetString("bad", text);
    // One bad element drops the whole array, not just itself: "1|x|3" gives nothing, or the
    // requested defaults of 7.
    EXPECT_TRUE(StoreArrays::GetIntArray("bad").empty()) << text;
    EXPECT_EQ(StoreArrays::GetIntArray("bad", 7, 2), (std::vector<int>{7, 7})) << text;
    EXPECT_EQ(PlayerPrefs::GetString("bad"), text);
  }
  PlayerPrefs::SetString("badf", "1,5");  // a comma is not the decimal separator
  EXPECT_TRUE(StoreArrays::GetFloatArray("badf").empty());
  PlayerPrefs::SetString("badb", "yes");
  EXPECT_TRUE(StoreArrays::GetBoolArray("badb").empty());
  // One log line per failed read: five texts read twice make ten, plus one float and one boolean
  // array.
  EXPECT_EQ(lines.size(), 12u);
  Log::RemoveSink(sink);
}

TEST(InvariantText, NumberTextsDoNotDependOnTheLocale) {
  EXPECT_EQ(ParseFloat(" 2.5 "), 2.5f);
  EXPECT_EQ(ParseFloat("-1E-05"), -1e-5f);
  EXPECT_EQ(ParseFloat("1,5"), std::nullopt);
  EXPECT_EQ(ParseInt("+12"), 12);
  EXPECT_EQ(ParseInt("1 2"), std::nullopt);
  EXPECT_EQ(FormatFloat(1e-4f), "0.0001");
  // Seven digits still fit the plain form; the eight digits of 12345678 do not.
  EXPECT_EQ(FormatFloat(1234567.0f), "1234567");
  EXPECT_EQ(FormatFloat(-3.0e38f), "-3E+38");
  EXPECT_EQ(ParseDateTime("12/23/2026 09:05:00").value().tm_hour, 9);
  EXPECT_EQ(ParseDateTime("2026-12-23"), std::nullopt);
}

}  // namespace
}  // namespace sg
