// Which ghost a caught figure comes back as, for every set-up the menu can store: a human's
// figure as the ghost that human steers, a bot's as a bot ghost, anything else as none.
#include <gtest/gtest.h>

#include "party/framework/party_slots.h"
#include "party/minigames/ghost/ghost_template_choice.h"

namespace sg {
namespace {

constexpr GhostKind H = GhostKind::kHuman;
constexpr GhostKind B = GhostKind::kBot;
constexpr GhostKind N = GhostKind::kNone;

TEST(GhostTemplateChoiceTest, HumansComeBackAsTheirOwnGhostsBotsAsBotGhosts) {
  struct Case {
    int playerNumers, needBot;
    GhostKind red, blue, green, yellow;
  };
  const Case cases[] = {
      {1, 0, H, B, B, B}, {1, 1, H, B, B, B},  // one human: bots whatever "NeedBot" says
      {2, 1, H, H, B, B}, {2, 0, H, H, N, N},  // two: green and yellow only as bots
      {3, 1, H, H, H, B}, {3, 0, H, H, H, N},  //
      {4, 0, H, H, H, H}, {4, 1, H, H, H, H},  // four: all humans
      {0, 0, H, B, B, B},                      // no set-up stored: played as one human
  };
  for (const Case& c : cases) {
    const SlotTable slots = SlotTable::For(c.playerNumers, c.needBot);
    SCOPED_TRACE(::testing::Message() << c.playerNumers << " players, NeedBot " << c.needBot);
    EXPECT_EQ(GhostTemplateFor("PlayerRed", slots), c.red);
    EXPECT_EQ(GhostTemplateFor("PlayerBlue", slots), c.blue);
    EXPECT_EQ(GhostTemplateFor("PlayerGreen", slots), c.green);
    EXPECT_EQ(GhostTemplateFor("PlayerYellow", slots), c.yellow);
    EXPECT_EQ(GhostTemplateFor("PlayerPurple", slots), N) << "any other name";
    EXPECT_EQ(GhostTemplateFor("", slots), N);
  }
}

}  // namespace
}  // namespace sg
