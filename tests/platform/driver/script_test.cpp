/*
 * Feeds script text to ParseScript and compares the actions or the message that come back. Three
 * of the tests walk tables, parsing each row on its own, so no state passes from one row to the
 * next. A refused script gives a message and no actions, while an accepted one gives an empty
 * message and its actions in order of time.
 */
#include "platform/driver/script.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/driver/script_line.h"

namespace sg {
namespace {

// Every bad line is refused when the script is read, naming its line and what is wrong.
TEST(ScriptTest, BadLinesAreRefusedWithTheirLineNumber) {
  struct Case {
    const char* line;
    const char* names;  // a part of the message
  };
  // The integer rows lie one step outside the 32-bit range at either end. 1e39 fits a double but
  // is past the largest float, about 3.4e38, so it has to be refused before it is narrowed.
  const Case cases[] = {
      {"0 pref set a int 2147483648", "32 bits"},
      {"0 pref set a int -2147483649", "32 bits"},
      {"0 pref set a int 1.5", "whole number"},
      {"0 pref set a float nan", "finite"},
      {"0 pref set a float 1e39", "float range"},
      {"0 pref set a", "pref set KEY"},
      {"0 touch inf down 0 0", "pointer ID"},
      {"0 touch 0 down inf 0", "touch"},
      {"0 touch 0 hover 1 1", "down|move|up"},
      {"0 axis 0 nan 1", "axis"},
      {"0 axis 4 0 0", "player 0-3"},
      {"0 axis -1 0 0", "player 0-3"},
      {"0 axis 0 2 0", "-1..1"},
      {"0 tap abc 5", "tap"},
      {"0 tap 1", "tap"},
      {"0 tap 1 2 3", "unexpected words"},
      {"nan click Games", "time"},
      {"inf click Games", "time"},
      {"-1 click Games", "time"},
      {"0x10 click Games", "time"},
      {"0 key NoSuchKey", "unknown key NoSuchKey"},
      {"0 keydown", "key name"},
      {"0 click", "button name"},
      {"0 expect scene", "expect scene NAME"},
      {"0 type \"open", "quote is not closed"},
      {"0 type \"a\"b", "closing quote"},
      {"0 screen 0 100", "screen"},
      {"0 action 0 sideways", "down|up"},
      {"0 fly", "unknown action fly"},
      {"0", "action after the time"},
  };
  for (const Case& c : cases) {
    // The bad line comes third, after a good action and an empty line. The number in the message
    // therefore has to count empty lines, and the good action must be dropped along with the bad
    // one.
    const ParsedScript parsed = ParseScript(std::string("0 click Games\n\n") + c.line + "\n");
    EXPECT_TRUE(parsed.actions.empty()) << c.line;
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // test for a prefix.
    EXPECT_EQ(parsed.error.rfind("script line 3: ", 0), 0u) << c.line << " -> " << parsed.error;
    EXPECT_NE(parsed.error.find(c.names), std::string::npos) << c.line << " -> " << parsed.error;
  }
}

TEST(ScriptTest, WordsTextsCommentsAndQuotes) {
  struct Case {
    const char* line;
    const char* verb;
    const char* name;
    const char* text;
  };
  // A # begins a comment only after a space or tab and outside quotes, so "a#b" stays whole while
  // "a #b" becomes "a". Blanks around an unquoted name or text are trimmed, but those inside it
  // are kept, tabs included.
  const Case cases[] = {
      {"0\tkeydown\tEscape", "keydown", "Escape", ""},
      {"0 \t click \t Next Level \t", "click", "Next Level", ""},
      {"0 type a\tb  c", "type", "", "a\tb  c"},
      {"0 type a#b", "type", "", "a#b"},
      {"0 type a #b", "type", "", "a"},
      {"0 type a\t#b", "type", "", "a"},
      {"0 type \"x # y \"", "type", "", "x # y "},
      {"0 type \"say \\\"hi\\\"\\n\"  # comment", "type", "", "say \"hi\"\n"},
      {"0 host GetUIType 2 # the answer", "host", "GetUIType", "2"},
      {"0 host GetVideoCallback \"\"", "host", "GetVideoCallback", ""},
      {"0 pref del Next Level", "pref", "Next Level", ""},
      {"0 expect scene Main Menu", "expect", "Main Menu", ""},
  };
  for (const Case& c : cases) {
    const ParsedScript parsed = ParseScript(c.line);
    ASSERT_EQ(parsed.error, "") << c.line;
    ASSERT_EQ(parsed.actions.size(), 1u) << c.line;
    const ScriptAction& a = parsed.actions[0];
    EXPECT_EQ(a.verb, c.verb) << c.line;
    EXPECT_EQ(a.name, c.name) << c.line;
    EXPECT_EQ(a.text, c.text) << c.line;
  }
  EXPECT_TRUE(ParseScript("# a comment\n   # another\n\n").actions.empty());
  // Both lines give an empty text, so hasText is what tells an argument left out from one given as
  // "".
  EXPECT_FALSE(ParseScript("0 host GetUIType").actions[0].hasText);
  EXPECT_TRUE(ParseScript("0 host GetUIType \"\"").actions[0].hasText);
}

TEST(ScriptTest, PrefSetTakesKeysWithSpacesOrTypeNamesAndEmptyQuotedValues) {
  struct Case {
    const char* line;
    const char* key;
    PrefValue value;
  };
  // In "string string int" the words are key, type and value in turn, so neither the first type
  // name nor the last can simply be taken as the type. Quotes keep "my int key" together although
  // it contains one. The smallest integer is written as a subtraction because 2147483648 does not
  // fit a 32-bit int.
  const Case cases[] = {
      {"0 pref set Next Level int 4", "Next Level", {PrefType::kInt, 4, 0, {}}},
      {"0 pref set int int 5", "int", {PrefType::kInt, 5, 0, {}}},
      {"0 pref set string string int", "string", {PrefType::kString, 0, 0, "int"}},
      {"0 pref set k string \"\"", "k", {PrefType::kString, 0, 0, ""}},
      {"0 pref set k string a # b", "k", {PrefType::kString, 0, 0, "a"}},
      {"0 pref set k string \"a # b\"", "k", {PrefType::kString, 0, 0, "a # b"}},
      {"0 pref set \"my int key\" float -0.25", "my int key", {PrefType::kFloat, 0, -0.25f, {}}},
      {"0 pref set k int -2147483648", "k", {PrefType::kInt, -2147483647 - 1, 0, {}}},
      {"0 pref set 帅帅的我 string 叫我第一名",
       "帅帅的我",
       {PrefType::kString, 0, 0, "叫我第一名"}},
  };
  for (const Case& c : cases) {
    const ParsedScript parsed = ParseScript(c.line);
    ASSERT_EQ(parsed.error, "") << c.line;
    EXPECT_EQ(parsed.actions[0].name, c.key) << c.line;
    EXPECT_EQ(parsed.actions[0].value, c.value) << c.line;
  }
}

TEST(ScriptTest, KeysAndTapsBecomeTwoHalvesOnSuccessiveFrames) {
  // The later action is written first, so the indexes below also check that the actions are sorted
  // by time.
  const ParsedScript parsed = ParseScript("1 tap 10 20\n0.5 key Space\n");
  ASSERT_EQ(parsed.actions.size(), 4u);
  EXPECT_EQ(parsed.actions[0].verb, "keydown");
  EXPECT_EQ(parsed.actions[1].verb, "keyup");
  // The release must come strictly later than the press, or both would fall into one frame.
  EXPECT_GT(parsed.actions[1].time, 0.5);
  EXPECT_EQ(parsed.actions[2].name, "down");
  EXPECT_EQ(parsed.actions[3].name, "up");
  EXPECT_EQ(parsed.actions[3].x, 10);
  EXPECT_EQ(parsed.actions[3].y, 20);
}

TEST(ScriptTest, QuotedTextReadsBackExactly) {
  // The last string is given its length because a plain literal would end at the embedded zero
  // byte.
  for (const std::string& text : {std::string("plain"), std::string(""), std::string(" # \t\"\\"),
                                  std::string("line\nbreak\r"), std::string("nul\0in", 6)}) {
    const ParsedScript parsed = ParseScript("0 type " + ScriptLine::Quote(text));
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.actions[0].text, text);
  }
}

TEST(ScriptTest, AnOversizedScriptIsRefused) {
  // The text is one long comment with nothing else wrong in it, so only its length, one byte over
  // the limit, can cause the error.
  EXPECT_NE(ParseScript(std::string(kMaxScriptBytes + 1, '#')).error, "");
}

}  // namespace
}  // namespace sg
