// The ghost game as the player sees it, from the real binary's headless --screenshot: every
// figure's colour in the yard at the start with the first ghost among them, and the stick and
// the colours' badges beside the yard rather than over it.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "devices/present/driver_shot.h"
#include "devices/present/picture_checks.h"
#include "devices/present/scene_layout.h"
#include "party/framework/party_slots.h"
#include "platform/driver/app_runner.h"
#include "platform/render/image.h"
#include "support/driver_run.h"

namespace sg {
namespace {

namespace fs = std::filesystem;
using testing::CountNear;
using testing::SceneLayout;

constexpr Color kYardGround = Color::Rgb8(46, 58, 78);
constexpr Color kSceneGhost = Color::Rgb8(236, 232, 255);

PixelImage Shoot(const std::string& tag, double at) {
  return ::sg::testing::ShootRun("ghost-shot-" + tag,
                                 {"--scene", "Ghost", "--autopilot", "--seed", "3"}, at,
                                 "0 pref set PlayerNumers int 1\n");
}

TEST(GhostScreenshotTest, EveryFigureTheGhostAndTheStickBesideTheYard) {
  const PixelImage start = Shoot("start", 2.5);
  if (start.width == 0)
    GTEST_SKIP() << "no OpenGL context for a hidden window here";
  const SceneLayout layout = testing::LayoutOfScene("Ghost");
  const ScreenRect stick = layout.Rect("Canvas/PlayerJoystick1");
  const ScreenRect yard{{stick.max.x, 0}, {float(start.width) - stick.max.x, float(start.height)}};
  for (int slot = 0; slot < PartySlots::kCount; ++slot) {
    EXPECT_GT(CountNear(start, yard, PartySlots::Colour(slot), 10), 150)
        << PartySlots::ColourName(slot) << " figure";
  }
  EXPECT_GT(CountNear(start, yard, kSceneGhost, 8), 300) << "the first ghost, growing";
  EXPECT_GT(CountNear(start, yard, kYardGround, 4), 20000) << "the yard";
  for (const char* element : {"Canvas/PlayerJoystick1", "Canvas/RedStatus", "Canvas/BlueStatus",
                              "Canvas/GreenStatus", "Canvas/YellowStatus"}) {
    EXPECT_LT(CountNear(start, layout.Rect(element), kYardGround, 4), 20)
        << "the yard under " << element;
  }
}

}  // namespace
}  // namespace sg
