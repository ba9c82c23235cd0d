// The tournament table as the players see it, from the real binary's --screenshot: each
// colour's figure is the 3D figure, drawn lit and in its colour on its card, and stays under the
// card's dimming cover until its colour is revealed.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/theme.h"
#include "devices/present/scene_layout.h"
#include "party/framework/party_slots.h"
#include "platform/driver/app_runner.h"
#include "platform/render/image.h"
#include "support/driver_run.h"

namespace sg {
namespace {

namespace fs = std::filesystem;

int Distance(Rgba8 p, Color c) {
  return std::abs(p.r - int(c.r * 255 + 0.5f)) + std::abs(p.g - int(c.g * 255 + 0.5f)) +
         std::abs(p.b - int(c.b * 255 + 0.5f));
}

// Whether a pixel has the colour's hue whatever its brightness: the same shares of red, green
// and blue.
bool SameHue(Rgba8 p, Color c) {
  const float sum = float(p.r + p.g + p.b), own = c.r + c.g + c.b;
  if (sum < 30 || own <= 0)
    return false;
  return std::abs(float(p.r) / sum - c.r / own) < 0.03f &&
         std::abs(float(p.g) / sum - c.g / own) < 0.03f &&
         std::abs(float(p.b) / sum - c.b / own) < 0.03f;
}

struct FigurePixels {
  int count = 0;   // nearer the figure's colour than the card's, well away from the card
  int shades = 0;  // brightnesses (r + g + b) of the figure's own hue seen on 3 pixels or more
};

FigurePixels FigureIn(const PixelImage& image, const ScreenRect& r, Color colour, Color card) {
  FigurePixels out;
  std::array<int, 3 * 255 + 1> byBrightness{};
  for (int y = int(r.min.y); y < int(r.max.y); ++y) {
    for (int x = int(r.min.x); x < int(r.max.x); ++x) {
      const Rgba8 p = image.Pixel(x, y);
      if (Distance(p, card) < 60 || Distance(p, colour) >= Distance(p, card))
        continue;
      ++out.count;
      if (SameHue(p, colour))
        ++byBrightness[size_t(p.r + p.g + p.b)];
    }
  }
  for (const int n : byBrightness)
    out.shades += n >= 3 ? 1 : 0;
  return out;
}

PixelImage ShootTable(double at, bool* skipped) {
  const std::string path =
      (fs::temp_directory_path() / ("sg-table-shot-" + std::to_string(getpid()) + ".png")).string();
  fs::remove(path);
  // One human: all four colours play; red and green won points, blue and yellow none.
  const std::string script =
      "0 pref set PlayerNumers int 1\n"
      "0 pref set RedNewCount int 3\n"
      "0 pref set GreenNewCount int 2\n";
  const testing::DriverRun run = testing::RunDriver(
      {"--scene", "TournamentScene", "--data-dir", testing::TempDataDir("table-shot"), "--seconds",
       std::to_string(at + 0.05), "--screenshot", path, "--at", std::to_string(at)},
      script);
  *skipped =
      run.exitCode == kScreenshotFailed && (run.errors.find("display") != std::string::npos ||
                                            run.errors.find("cannot create") != std::string::npos);
  if (*skipped)
    return {};
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  PixelImage image = ReadPng(path);
  fs::remove(path);
  return image;
}

TEST(TournamentTableScreenshotTest, EachFigureIsDrawnLitInItsColourAndUnderItsCoverUntilRevealed) {
  bool skipped = false;
  // At 1 s only red is revealed; at 7 s all four are.
  const PixelImage early = ShootTable(1.0, &skipped);
  if (skipped)
    GTEST_SKIP() << "no OpenGL context here";
  const PixelImage late = ShootTable(7.0, &skipped);
  ASSERT_GT(early.width, 0);
  ASSERT_GT(late.width, 0);
  const testing::SceneLayout layout = testing::LayoutOfScene("TournamentScene");
  for (int slot = 0; slot < PartySlots::kCount; ++slot) {
    const std::string name(PartySlots::ColourName(slot));
    SCOPED_TRACE(name);
    const Color colour = PartySlots::Colour(slot);
    const Color card = Color::Lerp(theme::kNight, colour, 0.35f);
    ScreenRect picture = layout.Rect("Canvas/Table/" + name + "Card/" + name + "Figure/Picture");
    // Above the colour's name, which the card draws over the figure's feet.
    picture.min.y = layout.Rect("Canvas/Table/" + name + "Card/Name").max.y;

    const FigurePixels shown = FigureIn(late, picture, colour, card);
    EXPECT_GT(shown.count, 500) << "the figure in its colour";
    // Lit: the sun and the sky shade its rounded parts smoothly (about a hundred shades of its
    // hue), where a flat figure shows only its parts' few colours (about ten).
    EXPECT_GT(shown.shades, 30) << "lit and shaded";

    const FigurePixels before = FigureIn(early, picture, colour, card);
    if (slot == 0)
      EXPECT_GT(before.count, 500) << "red is revealed at 0.2 s";
    else
      EXPECT_LT(before.count, 40) << "dimmed under its cover";
  }
}

}  // namespace
}  // namespace sg
