/*
 * Feeds simulated keys, gamepad axes and touches to the player's character in a running arena and
 * checks how it walks, turns and throws. A table pairs each control's press with its release, so
 * one test body covers them all; a second test throws with a key while no direction is held.
 */
#include <gtest/gtest.h>

#include <functional>

#include "arena_match.h"
#include "platform/input/input.h"
#include "platform/screen/screen.h"

namespace sg {
namespace {

using testing::ArenaTest;

struct Control {
  const char* what;
  std::function<void(InputState&)> press;
  std::function<void(InputState&)> release;
};

const Control kControls[] = {
    {"keys", [](InputState& in) { in.KeyDown("D"); }, [](InputState& in) { in.KeyUp("D"); }},
    {"the arrow keys", [](InputState& in) { in.KeyDown("Right"); },
     [](InputState& in) { in.KeyUp("Right"); }},
    {"gamepad",
     [](InputState& in) {
       in.SetGamepadAxes(0, {1, 0});
     },
     [](InputState& in) {
       in.SetGamepadAxes(0, {0, 0});
     }},
    {"touch",
     [](InputState& in) {
       // The stick sits at the bottom middle, 220 of the 1920 reference units up.
       const float w = float(Screen::width()), h = float(Screen::height());
       // On a 1080 by 1920 screen this is (540, 220), and the drag below ends about 130 pixels to
       // its right.
       const Vec2 centre{w / 2, h * 220 / 1920};
       in.PointerDown(0, centre);
       in.PointerMove(0, centre + Vec2{w * 0.12f, 0});
     },
     [](InputState& in) {
       in.PointerUp(0, {0, 0});
     }},
};

// Every control walks the player's character the way it points and turns it that way; letting
// go throws what it carries.
TEST_F(ArenaTest, EveryControlWalksThePlayerAndLettingGoThrows) {
  for (const Control& c : kControls) {
    // Reloading gives each control a fresh scene with steering stopped, so the player must be
    // looked up again afterwards.
    OpenStill();
    WXGPlayerMovement& player = Player();
    const Vec3 before = player.transform().position();
    c.press(engine().input());
    RunSeconds(0.8);
    const Vec3 after = player.transform().position();
    EXPECT_GT(after.x - before.x, 2.5f) << c.what;
    EXPECT_NEAR(after.z, before.z, 0.3f) << c.what;
    // Above 0.9 means facing within about 26 degrees of +x.
    EXPECT_GT(player.transform().forward().x, 0.9f) << c.what;

    EnemyBehaviour& bot = *Bots().front();
    // Passing false leaves the throw to the release instead of a timer; the control is still
    // pressed here.
    player.Lift(bot, false);
    RunSeconds(1.2);
    EXPECT_TRUE(bot.held()) << c.what << ": thrown while the stick was held";
    c.release(engine().input());
    Frames(2);
    EXPECT_FALSE(bot.held()) << c.what << ": not thrown on letting go";
  }
}

TEST_F(ArenaTest, TheActionButtonThrowsAtOnce) {
  OpenStill();
  WXGPlayerMovement& player = Player();
  EnemyBehaviour& bot = *Bots().front();
  player.Lift(bot, false);
  RunSeconds(1.2);
  // The key is never let go, so the throw has to come from the press itself.
  engine().input().KeyDown("Space");
  Frames(2);
  EXPECT_FALSE(bot.held());
}

}  // namespace
}  // namespace sg
