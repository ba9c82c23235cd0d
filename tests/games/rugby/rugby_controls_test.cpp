#include <gtest/gtest.h>

#include <functional>

#include "platform/input/input.h"
#include "platform/screen/screen.h"
#include "tests/games/rugby/rugby_match.h"

namespace sg {
namespace {

using testing::RugbyMatchTest;

// Every control steers the player's runner: each keyboard set, a gamepad, and a finger on the
// stick in the bottom strip. Pushed right, the runner runs to the screen's right (−z); holding
// the screen anywhere else runs it towards +z; nothing held, it stands.
TEST_F(RugbyMatchTest, EveryControlSteersTheRunner) {
  const auto stickCentre = [] {
    return Vec2{float(Screen::width()) / 2, float(Screen::height()) * 200 / 1920};
  };
  struct Case {
    const char* what;
    std::function<void(InputState&)> press;
    float dz;  // the way it runs across the pitch
  };
  const Case cases[] = {
      {"W A S D", [](InputState& in) { in.KeyDown("D"); }, -1},
      {"the arrow keys", [](InputState& in) { in.KeyDown("Right"); }, -1},
      {"I J K L", [](InputState& in) { in.KeyDown("L"); }, -1},
      {"the keypad", [](InputState& in) { in.KeyDown("KP6"); }, -1},
      {"a gamepad",
       [](InputState& in) {
         in.SetGamepadAxes(0, {1, 0});
       },
       -1},
      {"the stick",
       [&](InputState& in) {
         in.PointerDown(1, stickCentre());
         in.PointerMove(1, stickCentre() + Vec2{float(Screen::width()) * 0.12f, 0});
       },
       -1},
      {"a finger on the pitch",
       [](InputState& in) {
         in.PointerDown(1, {float(Screen::width()) / 2, float(Screen::height()) / 2});
       },
       1},
      {"nothing", [](InputState&) {}, 0},
  };
  for (const Case& c : cases) {
    Open();
    Play();
    GameObject* runner = Runner();
    const Vec3 before = runner->transform().position();
    c.press(engine().input());
    RunSeconds(0.5);
    const Vec3 moved = runner->transform().position() - before;
    EXPECT_NEAR(moved.x, 0, 0.1f) << c.what;
    EXPECT_NEAR(moved.z, c.dz * GLQPlayerMovement::instance->speed * 0.5f * 1.5f, 0.3f) << c.what;
    for (const KeyboardSet& set : kKeyboardSets)
      engine().input().KeyUp(set.right);
    engine().input().SetGamepadAxes(0, {0, 0});
    engine().input().PointerUp(1, {0, 0});
  }
}

}  // namespace
}  // namespace sg
