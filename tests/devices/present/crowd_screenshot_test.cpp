// The crowd game as the player sees it, from the real binary's headless --screenshot: the
// player's leader on the menu, the player's crowd in the streets below the HUD's strip in the
// match, and the final table at the end.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "devices/present/driver_shot.h"
#include "devices/present/picture_checks.h"
#include "platform/driver/app_runner.h"
#include "platform/render/image.h"
#include "support/driver_run.h"

namespace sg {
namespace {

namespace fs = std::filesystem;
using testing::CountNear;

// As lit by the sun and the sky: the player's skin before any choice (the last group's lime),
// the streets' asphalt; and the final table's card.
constexpr Color kPlayerSkin = Color::Rgb8(120, 168, 32);
constexpr Color kAsphalt = Color::Rgb8(131, 147, 170);
constexpr Color kCard = Color::Rgb8(250, 250, 247);
constexpr float kTopBarShare = 230.0f / 1920.0f;

PixelImage Shoot(const std::string& tag, double at) {
  // The silent host shows no advert over the end panel.
  return ::sg::testing::ShootRun(
      "crowd-shot-" + tag,
      {"--scene", "Gameplay", "--autopilot", "--seed", "1", "--host", "silent"}, at);
}

TEST(CrowdScreenshotTest, ThePlayersCrowdBelowTheStripAndTheTableAtTheEnd) {
  const PixelImage menu = Shoot("menu", 0.8);
  if (menu.width == 0)
    GTEST_SKIP() << "no OpenGL context for a hidden window here";
  const float w = float(menu.width), h = float(menu.height);
  const ScreenRect strip{{0, h * (1 - kTopBarShare)}, {w, h}};
  const ScreenRect view{{0, 0}, {w, h * (1 - kTopBarShare)}};
  const ScreenRect middle{{w * 0.3f, h * 0.3f}, {w * 0.7f, h * 0.6f}};
  EXPECT_GT(CountNear(menu, middle, kPlayerSkin, 30), 300) << "the player's leader on the menu";

  const PixelImage match = Shoot("match", 20);
  ASSERT_EQ(match.width, menu.width);
  EXPECT_GT(CountNear(match, view, kPlayerSkin, 30), 300) << "the player's group";
  EXPECT_GT(CountNear(match, view, kAsphalt, 20), 10000) << "the streets";
  EXPECT_LT(CountNear(match, strip, kAsphalt, 8), 20) << "the city under the HUD's strip";
  EXPECT_LT(CountNear(match, strip, kPlayerSkin, 30), 20) << "people under the HUD's strip";

  const PixelImage end = Shoot("end", 62);
  ASSERT_EQ(end.width, menu.width);
  const ScreenRect card{{w * 0.2f, h * 0.3f}, {w * 0.8f, h * 0.7f}};
  EXPECT_GT(CountNear(end, card, kCard, 10), int(w * h * 0.015f)) << "the final table's card";
}

}  // namespace
}  // namespace sg
