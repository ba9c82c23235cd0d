#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "devices/present/driver_shot.h"
#include "devices/present/picture_checks.h"
#include "devices/present/scene_layout.h"
#include "platform/driver/app_runner.h"
#include "platform/render/image.h"
#include "support/driver_run.h"

namespace sg {
namespace {

namespace fs = std::filesystem;
using testing::CountNear;
using testing::Inset;

const Color kClimberOrange = Color::Rgb8(255, 150, 40);
const Color kPlayGreen = Color::Rgb8(60, 190, 110);

// "chiji" as the player sees it at `at` seconds, from the real binary's headless --screenshot.
class StairsScreenshotTest : public ::testing::Test {
 protected:
  PixelImage Shoot(const std::string& tag, double at, std::vector<std::string> args,
                   const std::string& script = {}) {
    args.insert(args.end(), {"--scene", "chiji"});
    PixelImage image = ::sg::testing::ShootRun("stairs-shot-" + tag, std::move(args), at, script);
    skipped_ = image.width == 0;
    return image;
  }
  bool skipped_ = false;
};

#define SHOOT_OR_SKIP(image, ...)                                 \
  const PixelImage image = Shoot(__VA_ARGS__);                    \
  if (skipped_)                                                   \
    GTEST_SKIP() << "no OpenGL context for a hidden window here"; \
  ASSERT_GT(image.width, 0)

// The start: the menu's play button in its green, and the climber in view below the menu's
// cards, not hidden under a button.
TEST_F(StairsScreenshotTest, TheMenuShowsItsButtonsAndLeavesTheClimberInView) {
  const testing::SceneLayout layout = testing::LayoutOfScene("chiji");
  SHOOT_OR_SKIP(image, "menu", 0.5, {});
  const ScreenRect play = layout.Rect("Canvas/MainMenu/Play");
  EXPECT_GT(CountNear(image, Inset(play, 0.2f), kPlayGreen, 12),
            int(play.size().x * play.size().y * 0.2f));
  const ScreenRect whole{{0, 0}, {float(image.width), float(image.height)}};
  const int climber = CountNear(image, whole, kClimberOrange, 40);
  EXPECT_GT(climber, 80);
  EXPECT_EQ(CountNear(image, play, kClimberOrange, 40), 0);
}

// Mid-run on the autopilot: the climber is in the play area, never under the top band that
// holds the score, the coins and the level.
TEST_F(StairsScreenshotTest, MidRunTheClimberStaysBelowTheHud) {
  const testing::SceneLayout layout = testing::LayoutOfScene("chiji");
  SHOOT_OR_SKIP(image, "mid", 5, {"--autopilot"});
  const ScreenRect band = layout.Rect("Canvas/InGame/TopBand");
  const ScreenRect below{{0, 0}, {float(image.width), band.min.y}};
  // A tighter tolerance than the climber's own count: the band's gold coin icon blends into
  // the dark band through a few orange-ish edge pixels.
  EXPECT_GT(CountNear(image, below, kClimberOrange, 40), 80);
  EXPECT_EQ(CountNear(image, band, kClimberOrange, 20), 0);
}

// The result of a lost run: the game-over card with its play-again button.
TEST_F(StairsScreenshotTest, AMissShowsTheGameOverCard) {
  const testing::SceneLayout layout = testing::LayoutOfScene("chiji");
  SHOOT_OR_SKIP(image, "over", 6, {}, "0.5 click Play\n0.6 tap 270 480\n");
  const ScreenRect again = layout.Rect("Canvas/GameOver/Card/PlayAgain");
  EXPECT_GT(CountNear(image, Inset(again, 0.2f), kPlayGreen, 12),
            int(again.size().x * again.size().y * 0.2f));
}

}  // namespace
}  // namespace sg
