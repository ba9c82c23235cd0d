// Every player's painter walks with its keyboard set, its gamepad's stick and a drag on its own
// corner's stick, at `MoveSpeed`, nobody else's moves, and nobody moves before the start.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "party/color_dash/color_dash_fixture.h"
#include "platform/input/input.h"
#include "platform/ui/rect_transform.h"

namespace sg::testing {
namespace {

class ColorDashControlsTest : public ColorDashFixture {
 protected:
  std::array<Vec2, 4> Positions() {
    std::array<Vec2, 4> at;
    for (int slot = 0; slot < 4; ++slot)
      at[size_t(slot)] = PositionOf(slot);
    return at;
  }
  // Steers for 0.3 s and checks that only `slot` moved, along `expected`, at walking pace.
  void Check(int slot, const std::function<void(bool)>& steer, Vec2 expected, const char* how) {
    SCOPED_TRACE(how);
    const std::array<Vec2, 4> before = Positions();
    steer(true);
    RunSeconds(0.3);
    steer(false);
    Frames(2);
    const std::array<Vec2, 4> after = Positions();
    const Vec2 moved = after[size_t(slot)] - before[size_t(slot)];
    EXPECT_NEAR(Vec2::Dot(moved, expected), 0.3f * Painter(slot).MoveSpeed, 0.2f)
        << "slot " << slot;
    for (int other = 0; other < 4; ++other) {
      if (other != slot) {
        EXPECT_LT((after[size_t(other)] - before[size_t(other)]).Length(), 0.02f) << other;
      }
    }
  }
};

TEST_F(ColorDashControlsTest, EveryPlayerWalksWithItsKeysItsGamepadAndItsCornerStickOnly) {
  StartMatch(4, 0, false);
  InputState& input = engine().input();
  // Held before the start: nobody moves until 1.2 s.
  input.KeyDown(kKeyboardSets[0].right);
  const Vec2 early = PositionOf(0);
  RunTo(1.1);
  EXPECT_LT((PositionOf(0) - early).Length(), 0.01f);
  input.KeyUp(kKeyboardSets[0].right);
  EmptySpawner();
  RunTo(1.3);
  for (int slot = 0; slot < 4; ++slot) {
    SCOPED_TRACE(slot);
    // Towards the middle of the floor, clear of the walls.
    const bool top = slot >= 2, right = slot % 2 == 1;
    const KeyboardSet& keys = kKeyboardSets[slot];
    const char* inward = top ? keys.down : keys.up;
    Check(
        slot, [&](bool on) { on ? input.KeyDown(inward) : input.KeyUp(inward); },
        {0, top ? -1.0f : 1.0f}, "keys");
    const Vec2 across{right ? -1.0f : 1.0f, 0};
    Check(
        slot, [&](bool on) { input.SetGamepadAxes(slot, on ? across : Vec2{}); }, across,
        "gamepad");
    GameObject* corner = GameObject::Find("PlayerJoystick" + std::to_string(slot + 1));
    ASSERT_NE(corner, nullptr);
    const ScreenRect ring = corner->GetComponent<RectTransform>()->screenRect();
    const Vec2 centre = ring.center();
    const Vec2 drag = centre + across * ring.size().x;
    Check(
        slot,
        [&](bool on) {
          if (on) {
            input.PointerDown(slot + 1, centre);
            input.PointerMove(slot + 1, drag);
          } else {
            input.PointerUp(slot + 1, drag);
          }
        },
        across, "touch");
  }
}

}  // namespace
}  // namespace sg::testing
