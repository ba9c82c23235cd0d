#include <gtest/gtest.h>

#include <string>

#include "support/driver_run.h"

namespace sg {
namespace {

using testing::DriverRun;
using testing::DriverTestBase;

using LanguageChoiceTest = DriverTestBase;

// A first start speaks Simplified Chinese (the title stores it); a choice in the options panel
// is stored, survives the next launch, and the title leaves it alone from then on.
TEST_F(LanguageChoiceTest, TheChoiceInTheOptionsPanelOutlivesTheRunAndTheTitle) {
  const DriverRun first = Run({"--scene", "Intro", "--seconds", "1"});
  EXPECT_TRUE(first.Has("pref Language string ChinaS"));

  const DriverRun choose = Run({"--scene", "menu", "--seconds", "1.5"},
                               "0.3 click OpenOption\n0.8 click ChooseEnglish\n");
  ASSERT_EQ(choose.exitCode, 0) << choose.errors;
  EXPECT_TRUE(choose.Has("pref Language string English"));
  EXPECT_TRUE(choose.Has("pref LanguageChosen int 1"));

  // The title and then the menu, in a new launch.
  const DriverRun again = Run({"--scene", "Intro", "--seconds", "5"}, "4.5 expect scene menu\n");
  ASSERT_EQ(again.exitCode, 0) << again.errors;
  EXPECT_TRUE(again.Has("pref Language string English"));

  const DriverRun back = Run({"--scene", "menu", "--seconds", "1.5"},
                             "0.3 click OpenOption\n0.8 click ChooseChinese\n");
  EXPECT_TRUE(back.Has("pref Language string ChinaS"));
  EXPECT_TRUE(back.Has("pref LanguageChosen int 1"));
}

}  // namespace
}  // namespace sg
