// The bomber as the player sees it, from the real binary's headless --screenshot: every colour
// on the floor, the human's corner stick beside the arena rather than over it, and the lit
// markers of a group.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>

#include "devices/present/driver_shot.h"
#include "devices/present/picture_checks.h"
#include "devices/present/scene_layout.h"
#include "party/framework/party_slots.h"
#include "party/minigames/bomber/scenes/bomber_sprites.h"
#include "platform/driver/app_runner.h"
#include "platform/render/image.h"
#include "support/driver_run.h"

namespace sg {
namespace {

namespace fs = std::filesystem;
using testing::CountNear;
using testing::SceneLayout;

// The picture at `at` seconds of a one-player match on autopilot; empty when no OpenGL context
// can be had.
PixelImage Shoot(const std::string& tag, double at) {
  return ::sg::testing::ShootRun("bomber-shot-" + tag, {"--scene", "BomberGame", "--autopilot"}, at,
                                 "0 pref set PlayerNumers int 1\n");
}

// The arena's walls on screen: the floor is framed to the view's height, centred.
ScreenRect ArenaOnScreen(const PixelImage& image) {
  const float h = float(image.height);
  const float half = h * 0.5f * (7 * 1.6f / 2 + 0.4f) / (7 * 1.6f / 2 + 0.4f + 0.35f);
  const float cx = float(image.width) / 2, cy = h / 2;
  return {{cx - half, cy - half}, {cx + half, cy + half}};
}

TEST(BomberScreenshotTest, EveryColourOnTheFloorAndTheStickBesideIt) {
  const PixelImage start = Shoot("start", 0.8);
  if (start.width == 0)
    GTEST_SKIP() << "no OpenGL context for a hidden window here";
  const SceneLayout layout = testing::LayoutOfScene("BomberGame");
  const ScreenRect arena = ArenaOnScreen(start);
  for (int slot = 0; slot < PartySlots::kCount; ++slot) {
    EXPECT_GT(CountNear(start, arena, PartySlots::Colour(slot), 12), 200)
        << PartySlots::ColourName(slot) << " bomber";
  }
  const ScreenRect stick = layout.Rect("Canvas/PlayerJoystick1");
  EXPECT_TRUE(stick.max.x <= arena.min.x || stick.min.x >= arena.max.x)
      << "the stick sits beside the arena, not over it";
  EXPECT_GT(CountNear(start, arena, bomber_scene::kFloorLight, 6), 20000) << "the floor";

  // 20 s in, a group is lit: its dark marker cores stand out on the floor.
  const PixelImage mid = Shoot("mid", 20);
  ASSERT_GT(mid.width, 0);
  EXPECT_GT(CountNear(mid, arena, bomber_scene::kMarker, 8), 2000) << "markers";
}

}  // namespace
}  // namespace sg
