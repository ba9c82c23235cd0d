// Bumper cars as the players see it: every side's goal in its colour, the lives labels and the
// corner buttons outside the square arena.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "devices/present/driver_shot.h"
#include "devices/present/picture_checks.h"
#include "devices/present/scene_layout.h"
#include "party/minigames/bumper_cars/arenas/bumper_arena.h"
#include "platform/driver/app_runner.h"
#include "platform/render/image.h"
#include "support/driver_run.h"

namespace sg {
namespace {

namespace fs = std::filesystem;
using testing::PixelAt;

// The picture at `at` seconds, or an empty one when no OpenGL context can be had.
PixelImage Shoot(double at, bool& skipped) {
  PixelImage image = ::sg::testing::ShootRun("bumper", {"--scene", "Bumpercar", "--autopilot"}, at,
                                             "0 pref set PlayerNumers int 4\n");
  skipped = image.width == 0;
  return image;
}

TEST(BumperCarsScreenshotTest, EveryGoalShowsItsColourAndTheHudStaysOffTheArena) {
  bool skipped = false;
  const PixelImage shot = Shoot(3.0, skipped);
  if (skipped)
    GTEST_SKIP() << "no OpenGL context for a hidden window here";
  ASSERT_GT(shot.width, 0);
  const testing::SceneLayout layout = testing::LayoutOfScene("Bumpercar");
  ASSERT_EQ(shot.width, layout.screenWidth);

  // The camera shows the arena and its goal mouths from top to bottom.
  const BumperArena& arena = BumperArenaData();
  const float viewHalf = arena.half + 0.9f;
  const float perUnit = float(shot.height) / (2 * viewHalf);
  const Vec2 centre{float(shot.width) / 2, float(shot.height) / 2};
  const auto Screen = [&](Vec2 world) { return centre + world * perUnit; };
  const float mouth = arena.half + 0.35f;

  // Red bottom, blue right, green left, yellow top: each goal mouth in its own colour.
  const Rgba8 red = PixelAt(shot, Screen({0, -mouth}));
  EXPECT_GT(red.r, red.g + 60);
  EXPECT_GT(red.r, red.b + 60);
  const Rgba8 blue = PixelAt(shot, Screen({mouth, 1.5f}));
  EXPECT_GT(blue.b, blue.r + 60);
  const Rgba8 green = PixelAt(shot, Screen({-mouth, 1.5f}));
  EXPECT_GT(green.g, green.r + 40);
  EXPECT_GT(green.g, green.b + 20);
  const Rgba8 yellow = PixelAt(shot, Screen({1.5f, mouth}));
  EXPECT_GT(yellow.r, yellow.b + 50);
  EXPECT_GT(yellow.g, yellow.b + 50);

  // The lives labels and the corner buttons lie beside the arena, never over it.
  const float arenaLeft = Screen({-(arena.half + 0.7f), 0}).x;
  const float arenaRight = Screen({arena.half + 0.7f, 0}).x;
  for (const char* name : {"RedLives", "BlueLives", "GreenLives", "YellowLives", "PlayerJoystick1",
                           "PlayerJoystick2", "PlayerJoystick3", "PlayerJoystick4"}) {
    const ScreenRect r = layout.Rect(std::string("Canvas/") + name);
    EXPECT_TRUE(r.max.x <= arenaLeft || r.min.x >= arenaRight)
        << name << " spans " << r.min.x << ".." << r.max.x << ", the arena " << arenaLeft << ".."
        << arenaRight;
  }
}

}  // namespace
}  // namespace sg
