// The arena brawler as the player sees it, from the real binary's headless --screenshot: the six
// characters on the floating floor in the camera's view, and the HUD's bands above and below
// the view with nothing of the arena under them.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "devices/present/driver_shot.h"
#include "devices/present/picture_checks.h"
#include "games/arena_brawler/characters/character_looks.h"
#include "platform/driver/app_runner.h"
#include "platform/render/image.h"
#include "support/driver_run.h"

namespace sg {
namespace {

namespace fs = std::filesystem;
using testing::CountNear;

// The bands of the 1920-unit-high reference screen that the HUD keeps for itself.
constexpr float kTopBand = 220.0f / 1920, kBottomBand = 440.0f / 1920;

PixelImage Shoot(const std::string& scene, double at) {
  return ::sg::testing::ShootRun("arena-shot-" + scene,
                                 {"--scene", scene, "--autopilot", "--seed", "3"}, at);
}

TEST(ArenaBrawlerScreenshotTest, SixCharactersOnTheFloorAndTheHudBesideTheView) {
  const PixelImage shot = Shoot("s1", 1);  // everyone near their start
  if (shot.width == 0)
    GTEST_SKIP() << "no OpenGL context for a hidden window here";
  const float w = float(shot.width), h = float(shot.height);
  const ScreenRect view{{0, h * kBottomBand}, {w, h * (1 - kTopBand)}};
  const ScreenRect top{{0, h * (1 - kTopBand) + 1}, {w, h}};
  const ScreenRect bottom{{0, 0}, {w, h * kBottomBand - 1}};
  // The floor at the left of the view's middle, where nobody stands at the start.
  const Rgba8 floorPixel = testing::PixelAt(shot, {w * 0.08f, h * 0.5f});
  const Color floor = Color::Rgb8(floorPixel.r, floorPixel.g, floorPixel.b);
  EXPECT_GT(floor.g, floor.r);  // the grass of the first arena
  EXPECT_GT(CountNear(shot, view, floor, 6), int(w * h * 0.15f)) << "the floor fills the view";
  // The bands are one plain colour round their buttons and texts: the arena is not drawn under
  // them (it would show through their shade).
  const Rgba8 topShade = testing::PixelAt(shot, {w * 0.5f, h - 4});
  const Rgba8 bottomShade = testing::PixelAt(shot, {w * 0.03f, 4});
  EXPECT_LT(testing::FractionDiffering(shot, top, topShade, 8), 0.3f) << "the top band";
  EXPECT_LT(testing::FractionDiffering(shot, bottom, bottomShade, 8), 0.3f) << "the stick's band";
  EXPECT_EQ(CountNear(shot, top, floor, 30), 0) << "the arena under the top band";
  EXPECT_EQ(CountNear(shot, bottom, floor, 30), 0) << "the arena under the stick's band";
  for (const arena_characters::CharacterLook& look : arena_characters::CharacterLooks()) {
    const int seen = CountNear(shot, view, look.look.body, 35);
    EXPECT_GT(seen, 30) << look.title << " (" << look.avatar << ")";
  }
}

}  // namespace
}  // namespace sg
