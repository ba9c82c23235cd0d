/*
 * Feeds DecodeUtf8 sound and broken bytes: a byte that cannot belong to a valid sequence becomes
 * one U+FFFD, and decoding resumes at the very next byte.
 */
#include "platform/render/utf8.h"

#include <gtest/gtest.h>

namespace sg {
namespace {

TEST(Utf8, DecodesValidTextAndReplacesBrokenBytesOneByOne) {
  // The last case splits its literal because \x swallows every hex digit that follows, and A is
  // one.
  struct Case {
    const char* name;
    std::string bytes;
    std::u32string expected;
  } cases[] = {
      {"ascii", "Hi!", U"Hi!"},
      {"two-byte", "\xD0\xAF", U"\u042F"},
      {"three-byte", "\xE8\xBD\xBD\xE5\x85\xA5", U"\u8F7D\u5165"},
      {"four-byte", "\xF0\x9F\x98\x80", U"\U0001F600"},
      {"truncated at end", "a\xE8\xBD", U"a\uFFFD\uFFFD"},
      {"stray continuation", "\x80z", U"\uFFFDz"},
      {"overlong", "\xC0\xAF", U"\uFFFD\uFFFD"},
      {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
      {"bad continuation",
       "\xE8"
       "A",
       U"\uFFFDA"},
  };
  for (const Case& c : cases) {
    const std::vector<char32_t> decoded = DecodeUtf8(c.bytes);
    EXPECT_EQ(std::u32string(decoded.begin(), decoded.end()), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace sg
