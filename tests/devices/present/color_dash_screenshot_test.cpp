// Color dash as the player sees it, from the real binary's headless --screenshot: every
// player's colour on the floor at the start, nothing of the floor under the score badges, the
// clock or the stick, and banked paint late in the match.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>

#include "devices/present/driver_shot.h"
#include "devices/present/picture_checks.h"
#include "devices/present/scene_layout.h"
#include "party/framework/party_slots.h"
#include "party/minigames/color_dash/floor/color_floor.h"
#include "party/minigames/color_dash/scenes/color_sprites.h"
#include "platform/driver/app_runner.h"
#include "platform/render/image.h"
#include "support/driver_run.h"

namespace sg {
namespace {

namespace fs = std::filesystem;
using testing::CountNear;
using testing::SceneLayout;

// The picture at `at` seconds of a one-player match on autopilot (seed 3); empty when no
// OpenGL context can be had.
PixelImage Shoot(const std::string& tag, double at) {
  return ::sg::testing::ShootRun("colordash-shot-" + tag,
                                 {"--scene", "ColorDash", "--autopilot", "--seed", "3"}, at,
                                 "0 pref set PlayerNumers int 1\n");
}

TEST(ColorDashScreenshotTest, EveryColourOnTheFloorAndTheHudBesideIt) {
  const PixelImage start = Shoot("start", 0.8);
  if (start.width == 0)
    GTEST_SKIP() << "no OpenGL context for a hidden window here";
  const SceneLayout layout = testing::LayoutOfScene("ColorDash");
  const char* badges[] = {"Canvas/RedScore", "Canvas/BlueScore", "Canvas/GreenScore",
                          "Canvas/YellowScore"};
  // The floor lies between the left and the right badges.
  const ScreenRect& left = layout.Rect(badges[0]);
  const ScreenRect& right = layout.Rect(badges[1]);
  const ScreenRect floor{{left.max.x, 0}, {right.min.x, float(start.height)}};
  for (int slot = 0; slot < PartySlots::kCount; ++slot) {
    EXPECT_GT(CountNear(start, floor, PartySlots::Colour(slot), 10), 150)
        << PartySlots::ColourName(slot) << " player";
  }
  EXPECT_GT(CountNear(start, floor, color_scene::kTileLight, 4), 20000) << "the tiles";
  std::vector<std::string> hud(std::begin(badges), std::end(badges));
  hud.push_back("Canvas/PlayerJoystick1");
  for (const std::string& element : hud) {
    // A tile under it would show hundreds of pixels; the white digits' soft edges a few.
    EXPECT_LT(CountNear(start, layout.Rect(element), color_scene::kTileLight, 4), 20)
        << "the floor shows under " << element;
  }

  // By 45 s the floor shows banked tiles (full colours), tens of them, far more than the four
  // bodies. (The window runs on the wall clock, so which colour banked what varies.)
  const PixelImage mid = Shoot("mid", 45);
  ASSERT_GT(mid.width, 0);
  int banked = 0;
  for (int slot = 0; slot < PartySlots::kCount; ++slot)
    banked += CountNear(mid, floor, BankedPaint(slot), 10);
  EXPECT_GT(banked, 10 * CountNear(start, floor, BankedPaint(0), 10)) << "banked tiles";
}

}  // namespace
}  // namespace sg
