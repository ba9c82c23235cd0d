// The button box as the players see it, from the real binary's --screenshot: the golden box in
// the middle, every colour's character in its own quarter, each corner's ring in its colour over
// the bare wall, never over a station.
#include <gtest/gtest.h>

#include <string>

#include "devices/present/driver_shot.h"
#include "devices/present/picture_checks.h"
#include "devices/present/scene_layout.h"
#include "party/framework/party_slots.h"
#include "platform/render/image.h"

namespace sg {
namespace {

using testing::CountNear;

constexpr Color kWall = Color::Rgb8(250, 222, 170);
constexpr Color kWallStripe = Color::Rgb8(244, 206, 150);
constexpr Color kGold = Color::Rgb8(246, 190, 60);

TEST(BoxGameScreenshotTest, TheBoxInTheMiddleAndEveryColourInItsQuarter) {
  // Four players, shot before the start banner comes down at 0.5 s.
  const PixelImage image =
      testing::ShootRun("box-shot", {"--scene", "BoxGame"}, 0.3, "0 pref set PlayerNumers int 4\n");
  if (image.width == 0)
    GTEST_SKIP() << "no OpenGL context here";
  const testing::SceneLayout layout = testing::LayoutOfScene("BoxGame");

  const Vec2 size{float(image.width), float(image.height)};
  const Vec2 centre = size / 2;
  EXPECT_GT(CountNear(image, {centre - Vec2{80, 80}, centre + Vec2{80, 80}}, kGold, 20), 1500)
      << "the golden box in the middle";

  for (int slot = 0; slot < PartySlots::kCount; ++slot) {
    SCOPED_TRACE(PartySlots::ColourName(slot));
    const Color colour = PartySlots::Colour(slot);
    const ScreenRect ring =
        layout.Rect("Canvas/PlayerJoystick" + std::to_string(slot + 1) + "/Ring");
    // Red bottom left, blue bottom right, green top left, yellow top right (screen y is up),
    // between the corner's ring and the box.
    const bool right = slot % 2 == 1;
    const bool top = slot >= 2;
    const float x0 = right ? size.x * 0.55f : ring.max.x + 4;
    const float x1 = right ? ring.min.x - 4 : size.x * 0.45f;
    const ScreenRect quarter{{x0, top ? size.y * 0.5f : 0}, {x1, top ? size.y : size.y * 0.5f}};
    EXPECT_GT(CountNear(image, quarter, colour, 40), 800) << "the character in its quarter";
    EXPECT_GT(CountNear(image, ring, colour, 20), 200) << "the ring of its button";
    for (const Vec2 corner :
         {Vec2{ring.min.x + 4, ring.min.y + 4}, Vec2{ring.max.x - 4, ring.min.y + 4},
          Vec2{ring.min.x + 4, ring.max.y - 4}, Vec2{ring.max.x - 4, ring.max.y - 4}}) {
      const Rgba8 pixel = testing::PixelAt(image, corner);
      EXPECT_TRUE(testing::Near(pixel, kWall, 8) || testing::Near(pixel, kWallStripe, 8))
          << "bare wall round the ring at " << corner.x << ", " << corner.y;
    }
  }
}

}  // namespace
}  // namespace sg
