// The ninja as the player sees it, from the real binary's headless --screenshot: every colour's
// ninja in the room at the start and still in its colour mid-match, the room lit (the paper
// wall in light and in shadow), the human's corner stick beside the room's inside and the
// health bars and clock above the room.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <string>

#include "devices/present/driver_shot.h"
#include "devices/present/picture_checks.h"
#include "devices/present/scene_layout.h"
#include "party/framework/party_slots.h"
#include "party/minigames/ninja/arena/ninja_arena.h"
#include "platform/driver/app_runner.h"
#include "platform/render/image.h"
#include "support/driver_run.h"

namespace sg {
namespace {

namespace fs = std::filesystem;
using testing::CountNear;
using testing::SceneLayout;

PixelImage Shoot(const std::string& tag, double at) {
  return ::sg::testing::ShootRun("ninja-shot-" + tag, {"--scene", "Ninja", "--autopilot"}, at,
                                 "0 pref set PlayerNumers int 1\n");
}

// A part of the room on screen: the camera frames the room's height with the band above it
// (11.8 units over the picture's height in the ninjas' plane z = 0); nearer planes show larger.
ScreenRect OnScreen(const PixelImage& image, float halfWidth, float bottom, float top, float z) {
  using namespace ninja_arena;
  const float viewBottom = -kWall - 0.3f, viewTop = kHeight + kWall + 1.3f;
  const float height = viewTop - viewBottom;
  const float distance = height / 2 / std::tan(20 * kDeg2Rad);
  const float perUnit = float(image.height) / height * distance / (distance + z);
  const float cx = float(image.width) / 2;
  const float cy = float(image.height) / 2;
  const float centreY = (viewTop + viewBottom) / 2;
  return {{cx - halfWidth * perUnit, cy + (bottom - centreY) * perUnit},
          {cx + halfWidth * perUnit, cy + (top - centreY) * perUnit}};
}
// The whole room with its walls (its front edge), and the space the ninjas play in.
ScreenRect Room(const PixelImage& image) {
  using namespace ninja_arena;
  return OnScreen(image, kHalfWidth + kWall, -kWall, kHeight + kWall, kFront);
}
ScreenRect PlayArea(const PixelImage& image) {
  using namespace ninja_arena;
  return OnScreen(image, kHalfWidth, 0, kHeight, 0);
}

TEST(NinjaScreenshotTest, EveryNinjaInItsColourInALitRoomWithTheHudAroundIt) {
  const PixelImage start = Shoot("start", 0.8);
  if (start.width == 0)
    GTEST_SKIP() << "no OpenGL context for a hidden window here";
  const ScreenRect room = Room(start);
  const ScreenRect play = PlayArea(start);
  for (int slot = 0; slot < PartySlots::kCount; ++slot) {
    EXPECT_GT(CountNear(start, room, PartySlots::Colour(slot), 40), 150)
        << PartySlots::ColourName(slot) << " ninja";
  }
  // The paper wall in the sun and, behind the ninjas and ledges, in their shadows.
  EXPECT_GT(CountNear(start, room, Color::Rgb8(255, 247, 228), 14), 20000) << "sunlit wall";
  EXPECT_GT(CountNear(start, room, Color::Rgb8(180, 173, 160), 16), 2000) << "shadows";

  const SceneLayout layout = testing::LayoutOfScene("Ninja");
  const float scale = float(start.height) / float(layout.screenHeight);
  const ScreenRect stick = layout.Rect("Canvas/PlayerJoystick1");
  EXPECT_LE(stick.max.x * scale, play.min.x) << "the stick sits beside the room's inside";
  for (const char* line : {"Canvas/HealthLine1", "Canvas/HealthLine3", "Canvas/Clock"}) {
    EXPECT_GE(layout.Rect(line).min.y * scale, room.max.y - 2) << line << " above the room";
  }

  const PixelImage mid = Shoot("mid", 5);  // bots go for the boxes: this seed ends at 11 s
  ASSERT_GT(mid.width, 0);
  int seen = 0;
  for (int slot = 0; slot < PartySlots::kCount; ++slot)
    seen += CountNear(mid, room, PartySlots::Colour(slot), 40) > 100 ? 1 : 0;
  EXPECT_GE(seen, 2) << "the ninjas still in keep their colours mid-match";
}

}  // namespace
}  // namespace sg
