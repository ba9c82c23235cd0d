// Each human walks with its own keyboard set (and only that human moves), a gamepad drives the
// same way, and nobody moves before the start at 1.2 s.
#include <gtest/gtest.h>

#include <array>

#include "party/color_dash/color_dash_fixture.h"

namespace sg::testing {
namespace {

class ColorDashControlsTest : public ColorDashFixture {};

TEST_F(ColorDashControlsTest, EachHumanWalksWithItsOwnKeysAndGamepadAfterTheStart) {
  struct Case {
    const char* key;  // null: the gamepad
    int slot;
    Vec2 direction;
  };
  const Case cases[] = {{"D", 0, {1, 0}},
                        {"Left", 1, {-1, 0}},
                        {"K", 2, {0, -1}},
                        {"KP5", 3, {0, -1}},
                        {nullptr, 1, {0, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key ? c.key : "gamepad");
    StartMatch(4, 0, false);
    auto press = [&](bool down) {
      if (c.key == nullptr)
        engine().input().SetGamepadAxes(c.slot, down ? c.direction : Vec2{});
      else if (down)
        engine().input().KeyDown(c.key);
      else
        engine().input().KeyUp(c.key);
    };
    const Vec2 early = PositionOf(c.slot);
    press(true);
    RunTo(1.0);
    EXPECT_LT((PositionOf(c.slot) - early).Length(), 0.01f) << "held before the start";
    RunTo(1.3);
    std::array<Vec2, 4> before;
    for (int slot = 0; slot < 4; ++slot)
      before[size_t(slot)] = PositionOf(slot);
    RunTo(1.6);
    press(false);
    for (int slot = 0; slot < 4; ++slot) {
      const Vec2 moved = PositionOf(slot) - before[size_t(slot)];
      if (slot == c.slot)
        EXPECT_NEAR(Vec2::Dot(moved, c.direction), 0.3f * 3.6f, 0.15f) << "MoveSpeed along it";
      else
        EXPECT_LT(moved.Length(), 0.02f) << "player " << slot << " moved";
    }
  }
}

}  // namespace
}  // namespace sg::testing
