// The rugby match as the player sees it, from the real binary's headless --screenshot: the HUD
// in its two strips above and below the pitch, both sides' colours on the lit grass, the ball
// always marked in gold (its beacon while in view, the edge arrow otherwise), and the result
// card at the end.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "devices/present/driver_shot.h"
#include "devices/present/picture_checks.h"
#include "platform/present/present_options.h"
#include "platform/render/image.h"
#include "support/driver_run.h"

namespace sg {
namespace {

namespace fs = std::filesystem;
using testing::CountNear;
using testing::FractionDiffering;

// The grass and its mown stripes in the sun.
constexpr Color kGrass = Color::Rgb8(125, 242, 110);
constexpr Color kBlue = Color::Rgb8(40, 110, 235);
constexpr Color kRed = Color::Rgb8(225, 45, 45);
constexpr Color kGold = Color::Rgb8(252, 205, 50);
constexpr Rgba8 kInk{34, 40, 58, 255};

PixelImage Shoot(const std::string& tag, double at, int seed) {
  return ::sg::testing::ShootRun(
      "rugby-shot-" + tag, {"--scene", "InGame", "--autopilot", "--seed", std::to_string(seed)},
      at);
}

// The picture's parts, from the canvas's 1920 reference rows: the top strip (230), the view of
// the pitch, the bottom strip (400).
struct Parts {
  ScreenRect top, view, bottom;
};
Parts Split(const PixelImage& image) {
  const float w = float(image.width), h = float(image.height);
  const float topEdge = h * (1 - 230.0f / 1920), bottomEdge = h * 400.0f / 1920;
  return {{{0, topEdge}, {w, h}}, {{0, bottomEdge}, {w, topEdge}}, {{0, 0}, {w, bottomEdge}}};
}
// The strip's background, away from its labels and buttons.
ScreenRect Margin(const ScreenRect& strip, float from, float to) {
  const float w = strip.max.x - strip.min.x, h = strip.max.y - strip.min.y;
  return {{strip.min.x + w * from, strip.min.y + h * 0.05f},
          {strip.min.x + w * to, strip.min.y + h * 0.15f}};
}

TEST(RugbyScreenshotTest, ThePitchBetweenTheStripsWithBothSidesAndTheBallMarked) {
  const PixelImage start = Shoot("start", 0.5, 4);
  if (start.width == 0)
    GTEST_SKIP() << "no OpenGL context for a hidden window here";
  const Parts parts = Split(start);
  // Nothing of the pitch shows through the strips: their margins are plain ink.
  EXPECT_LT(FractionDiffering(start, Margin(parts.top, 0.3f, 0.7f), kInk, 12), 0.05f);
  EXPECT_LT(FractionDiffering(start, Margin(parts.bottom, 0.0f, 0.08f), kInk, 12), 0.05f);
  const float viewArea = parts.view.size().x * parts.view.size().y;
  EXPECT_GT(float(CountNear(start, parts.view, kGrass, 25)), viewArea * 0.25f);
  EXPECT_GT(CountNear(start, parts.view, kBlue, 45), 100) << "the menu's blue runner";
  EXPECT_GT(CountNear(start, parts.view, kRed, 45), 100) << "the menu's red runners";

  for (const double at : {6.0, 14.0, 23.0}) {
    const PixelImage mid = Shoot("mid" + std::to_string(int(at)), at, 4);
    const Parts p = Split(mid);
    EXPECT_GT(CountNear(mid, p.view, kBlue, 45), 150) << at << " s: blue runners";
    EXPECT_GT(CountNear(mid, p.view, kRed, 45), 150) << at << " s: red runners";
    EXPECT_GT(CountNear(mid, p.view, kGold, 45), 40) << at << " s: the ball's beacon or arrow";
    EXPECT_LT(FractionDiffering(mid, Margin(p.top, 0.3f, 0.7f), kInk, 12), 0.05f) << at;
  }
}

TEST(RugbyScreenshotTest, TheResultCardAtTheEnd) {
  const PixelImage end = Shoot("end", 67, 4);
  if (end.width == 0)
    GTEST_SKIP() << "no OpenGL context for a hidden window here";
  const float w = float(end.width), h = float(end.height);
  // The card (900 × 1000 reference units, centred): its paper beside the title, and the two
  // score badges side by side above the middle.
  const ScreenRect paper{{w * 0.1f, h * 0.72f}, {w * 0.14f, h * 0.74f}};
  EXPECT_GT(float(CountNear(end, paper, Color::Rgb8(250, 250, 247), 20)),
            0.9f * paper.size().x * paper.size().y);
  const ScreenRect blueBadge{{w * 0.22f, h * 0.52f}, {w * 0.43f, h * 0.6f}};
  const ScreenRect redBadge{{w * 0.57f, h * 0.52f}, {w * 0.78f, h * 0.6f}};
  EXPECT_GT(float(CountNear(end, blueBadge, kBlue, 30)),
            0.4f * blueBadge.size().x * blueBadge.size().y);
  EXPECT_GT(float(CountNear(end, redBadge, kRed, 30)),
            0.4f * redBadge.size().x * redBadge.size().y);
}

}  // namespace
}  // namespace sg
