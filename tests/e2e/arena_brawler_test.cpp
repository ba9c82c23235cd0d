#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/result_line.h"
#include "support/driver_result.h"
#include "support/driver_run.h"

namespace sg {
namespace {

using testing::DriverRun;
using testing::ResultOf;

class ArenaBrawlerDriverTest : public testing::DriverTestBase {
 protected:
  DriverRun Run(std::vector<std::string> args, const std::string& script = {}) {
    return DriverTestBase::Run(std::move(args), script, true);
  }
  // One end: the podium without an advert, or the continue panel with one; one result line
  // naming all six characters in place order.
  static void ExpectOneEnd(const DriverRun& run, const std::string& arena) {
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.Count("result "), 1) << arena;
    const std::optional<ParsedResult> result = ResultOf(run);
    ASSERT_TRUE(result) << arena;
    EXPECT_EQ(result->game, arena);
    ASSERT_EQ(result->entries.size(), 6u);
    for (size_t i = 1; i < result->entries.size(); ++i)
      EXPECT_GE(result->entries[i].place, result->entries[i - 1].place);
    const std::vector<std::string> scenes = run.Scenes();
    const bool podium = !scenes.empty() && scenes.back() == "Paudium";
    EXPECT_EQ(run.Count("host show_Inter_Ad"), podium ? 0 : 1) << arena;
    EXPECT_EQ(run.Count("scene Paudium"), podium ? 1 : 0);
  }
};

// From the menu the autopilot takes the start, plays a random arena and ends once.
TEST_F(ArenaBrawlerDriverTest, TheAutopilotPlaysFromTheMenuToOneEnd) {
  const DriverRun run = Run({"--scene", "MainMenu", "--autopilot", "--seconds", "190"});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::vector<std::string> scenes = run.Scenes();
  ASSERT_GE(scenes.size(), 2u);
  EXPECT_EQ(scenes[0], "MainMenu");
  ASSERT_EQ(scenes[1].size(), 2u);
  EXPECT_EQ(scenes[1][0], 's');
  EXPECT_GE(run.TimeOf("scene s"), 1.0);
  ExpectOneEnd(run, scenes[1]);
}

TEST_F(ArenaBrawlerDriverTest, AnAutopilotMatchEndsOnceOnEveryMap) {
  for (int n = 1; n <= 6; ++n) {
    const std::string arena = "s" + std::to_string(n);
    ExpectOneEnd(Run({"--scene", arena, "--autopilot", "--seconds", "185"}), arena);
  }
}

// The menu's back key and back button leave for the hub; in an arena and on the podium the key
// does nothing and the buttons lead to the menu.
TEST_F(ArenaBrawlerDriverTest, BackLeavesTheMenuForTheHubAndIsIgnoredInPlay) {
  using Scenes = std::vector<std::string>;
  // The key does nothing in the arena; its back button leads to the menu, whose back button
  // leads to the hub.
  EXPECT_EQ(Run({"--scene", "s1", "--seconds", "1.2"},
                "0.3 host GameExit\n0.5 click Back\n0.9 click Back\n")
                .Scenes(),
            (Scenes{"s1", "MainMenu", "GameMain"}));
  // The key does nothing on the podium; its button leads to the menu, where the key leads to
  // the hub.
  EXPECT_EQ(Run({"--scene", "Paudium", "--seconds", "1.2"},
                "0.3 host GameExit\n0.5 click MainMenu\n0.9 host GameExit\n")
                .Scenes(),
            (Scenes{"Paudium", "MainMenu", "GameMain"}));
}

TEST_F(ArenaBrawlerDriverTest, AVideoUnlocksTheNextCharacterAndItPlaysInTheArena) {
  const DriverRun run = Run({"--scene", "MainMenu", "--seconds", "3"},
                            "0.5 click Right\n1 click VideoButton\n2 click StartButton\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_TRUE(run.Has("pref CurrentChar int 2"));
  EXPECT_TRUE(run.Has("host show_Inter_Video_Ad 11"));
  EXPECT_TRUE(run.Has("pref 2 int 0"));
  EXPECT_TRUE(run.Has("pref OurPlayerAvatar string Chr_v002Avatar"));
  // Without videos the button only shows the host's toast, and the start stays hidden.
  const DriverRun none = Run({"--scene", "MainMenu", "--host-video", "0", "--seconds", "2"},
                             "0.5 click Right\n1 click VideoButton\n1.5 click StartButton\n");
  EXPECT_EQ(none.exitCode, 3);
  EXPECT_TRUE(none.Has("host showToast 击败总数不足"));
}

}  // namespace
}  // namespace sg
