#include <gtest/gtest.h>

#include <functional>

#include "platform/input/input.h"
#include "platform/screen/screen.h"
#include "tests/games/crowd/crowd_match.h"

namespace sg {
namespace {

using testing::CrowdMatchTest;

// The player's leader always walks; every control turns it: each keyboard set, a gamepad, and a
// drag anywhere on the city (mouse or finger). Letting go keeps the heading. It stands still on
// the menu.
TEST_F(CrowdMatchTest, EveryControlTurnsThePlayersLeader) {
  struct Case {
    const char* what;
    std::function<void(InputState&)> press;
    std::function<void(InputState&)> release;
  };
  const float w = float(Screen::width()), h = float(Screen::height());
  const Vec2 middle{w / 2, h / 2};
  const Case cases[] = {
      {"W A S D", [](InputState& in) { in.KeyDown("D"); }, [](InputState& in) { in.KeyUp("D"); }},
      {"the arrows", [](InputState& in) { in.KeyDown("Right"); },
       [](InputState& in) { in.KeyUp("Right"); }},
      {"I J K L", [](InputState& in) { in.KeyDown("L"); }, [](InputState& in) { in.KeyUp("L"); }},
      {"gamepad",
       [](InputState& in) {
         in.SetGamepadAxes(0, {1, 0});
       },
       [](InputState& in) {
         in.SetGamepadAxes(0, {0, 0});
       }},
      {"drag",
       [&](InputState& in) {
         in.PointerDown(1, middle);
         in.PointerMove(1, middle + Vec2{w * 0.2f, 0});
       },
       [&](InputState& in) {
         in.PointerUp(1, middle + Vec2{w * 0.2f, 0});
       }},
  };
  for (const Case& c : cases) {
    Open();
    const Vec3 start = Player().transform().position();
    Frames(30);
    EXPECT_LT(Vec3::Distance(Player().transform().position(), start), 0.01f)
        << c.what << ": walked on the menu";
    Play();
    c.press(engine().input());
    Frames(6);
    c.release(engine().input());
    const Vec3 before = Player().transform().position();
    Frames(20);  // a third of a second, released: the heading stays
    const Vec3 after = Player().transform().position();
    EXPECT_GT(after.x - before.x, 1.2f) << c.what;
    EXPECT_NEAR(after.z, before.z, 0.2f) << c.what;
    EXPECT_GT(Player().transform().forward().x, 0.95f) << c.what;
  }
}

}  // namespace
}  // namespace sg
