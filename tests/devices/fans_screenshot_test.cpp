// The fans match as the player sees it, from the real binary's --screenshot in the middle of a
// match: the player's character and its fans in its colour in the view, every rival's colour on
// screen (its figure or its arrow at the edge), and the HUD's top strip kept clear of the field.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "devices/present/driver_shot.h"
#include "devices/present/picture_checks.h"
#include "games/fans/field/field_layout.h"
#include "platform/render/image.h"

namespace sg {
namespace {

int Count(const PixelImage& image, int y0, int y1, const std::function<bool(Rgba8)>& match) {
  int n = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = 0; x < image.width; ++x)
      n += match(image.Pixel(x, y)) ? 1 : 0;
  }
  return n;
}

TEST(FansScreenshotTest, ThePlayerAndEveryRivalShowAndTheTopStripIsNotThePlayArea) {
  const PixelImage image = testing::ShootRun("fans-shot", {"--scene", "LXZZ", "--autopilot"}, 20);
  if (image.width == 0)
    GTEST_SKIP() << "no OpenGL context here";

  // The top strip (250 of 1920 units) shows the HUD over the clear colour, never the lawn.
  const int strip = image.height - image.height * 250 / 1920;
  const auto lawn = [](Rgba8 p) { return p.g > p.r + 40 && p.g > p.b + 40; };
  EXPECT_EQ(Count(image, strip + 2, image.height, lawn), 0);
  EXPECT_GT(Count(image, 0, strip, lawn), image.width * strip / 3) << "the lawn fills the view";

  // The player's yellow (its body and its fans) in the view.
  const auto yellow = [](Rgba8 p) {
    return p.r > 190 && p.g > 140 && p.b < 110 && p.r > p.b + 120;
  };
  EXPECT_GT(Count(image, 0, strip, yellow), 400);

  // Every rival is on screen or points at itself from the edge, in its colour.
  for (const fans_field::Entrant& e : fans_field::LXZZField().entrants) {
    if (e.player)
      continue;
    EXPECT_GT(testing::CountNear(image, {{0, 0}, {float(image.width), float(strip)}}, e.colour, 30),
              25)
        << e.object;
  }
}

}  // namespace
}  // namespace sg
