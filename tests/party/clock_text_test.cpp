/*
 * Pins down that ClockText::Format cuts seconds off and never rounds up (59.6 gives "00 : 59"),
 * shows slightly negative times as zero and lets minutes grow to three digits.
 */
#include <gtest/gtest.h>

#include "party/framework/clock_text.h"

namespace sg {
namespace {

TEST(ClockTextTest, ShowsWholeMinutesAndWholeSecondsWithTwoDigits) {
  struct Case {
    float seconds;
    const char* text;
  };
  const Case cases[] = {
      {85, "01 : 25"},    {60, "01 : 00"},    {40, "00 : 40"},     {120, "02 : 00"},
      {59.6f, "00 : 59"}, {84.6f, "01 : 24"}, {60.99f, "01 : 00"}, {1.5f, "00 : 01"},
      {0.4f, "00 : 00"},  {0, "00 : 00"},     {-0.01f, "00 : 00"}, {6000, "100 : 00"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ClockText::Format(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace sg
