#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/input/input.h"
#include "platform/screen/screen.h"
#include "tests/games/fans/fans_match.h"

namespace sg {
namespace {

using testing::FansMatchTest;

// The player's character walks where the stick points, whichever way the stick is moved: the
// keyboard set, a gamepad or a finger dragging the on-screen stick. Before the start it stays.
TEST_F(FansMatchTest, EveryControlWalksThePlayer) {
  struct Case {
    const char* what;
    std::function<void(InputState&)> press;
  };
  const Case cases[] = {
      {"keys", [](InputState& in) { in.KeyDown("D"); }},
      {"the arrow keys", [](InputState& in) { in.KeyDown("Right"); }},
      {"gamepad",
       [](InputState& in) {
         in.SetGamepadAxes(0, {1, 0});
       }},
      {"touch",
       [](InputState& in) {
         // The stick sits at the bottom middle: 300 of 1920 reference units up.
         const float w = float(Screen::width()), h = float(Screen::height());
         const Vec2 centre{w / 2, h * 300 / 1920};
         in.PointerDown(1, centre);
         in.PointerMove(1, centre + Vec2{w * 0.15f, 0});
       }},
  };
  for (const Case& c : cases) {
    Open();
    const Vec3 before = Character("Player")->transform().position();
    c.press(engine().input());
    Frames(30);
    EXPECT_NEAR(Character("Player")->transform().position().x, before.x, 0.01f)
        << c.what << ": walked before the start";
    StartMatch();
    c.press(engine().input());
    RunSeconds(1);
    const Vec3 after = Character("Player")->transform().position();
    EXPECT_GT(after.x - before.x, 3) << c.what;
    EXPECT_NEAR(after.z, before.z, 0.3f) << c.what;
    EXPECT_GT(Character("Player")->transform().forward().x, 0.9f) << c.what;
    engine().input().KeyUp("D");
    engine().input().KeyUp("Right");
    engine().input().SetGamepadAxes(0, {0, 0});
    engine().input().PointerUp(1, {0, 0});
  }
}

}  // namespace
}  // namespace sg
