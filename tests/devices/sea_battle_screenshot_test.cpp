// The sea battle as the players see it, from the real binary's --screenshot: the sea across the
// middle, every colour's cannon on its shore in its own quarter, each corner's stick in its
// colour over the sand, never over the sea.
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

constexpr Color kSea = Color::Rgb8(52, 136, 206);
constexpr Color kSand = Color::Rgb8(240, 214, 150);

TEST(SeaBattleScreenshotTest, TheSeaInTheMiddleAndEveryCannonOnItsShore) {
  // Four players, shot before the start banner comes down at 0.5 s.
  const PixelImage image = testing::ShootRun("sea-shot", {"--scene", "SeaBattle"}, 0.3,
                                             "0 pref set PlayerNumers int 4\n");
  if (image.width == 0)
    GTEST_SKIP() << "no OpenGL context here";
  const testing::SceneLayout layout = testing::LayoutOfScene("SeaBattle");

  const Vec2 size{float(image.width), float(image.height)};
  const ScreenRect middle{{size.x * 0.3f, size.y * 0.4f}, {size.x * 0.7f, size.y * 0.6f}};
  EXPECT_GT(CountNear(image, middle, kSea, 20), int(middle.size().x * middle.size().y * 0.8f))
      << "open sea across the middle";

  for (int slot = 0; slot < PartySlots::kCount; ++slot) {
    SCOPED_TRACE(PartySlots::ColourName(slot));
    const Color colour = PartySlots::Colour(slot);
    const ScreenRect ring =
        layout.Rect("Canvas/PlayerJoystick" + std::to_string(slot + 1) + "/Ring");
    // Red bottom left, blue bottom right, green top left, yellow top right (screen y is up),
    // between the corner's stick and the middle.
    const bool right = slot % 2 == 1;
    const bool top = slot >= 2;
    const float x0 = right ? size.x * 0.55f : ring.max.x + 4;
    const float x1 = right ? ring.min.x - 4 : size.x * 0.45f;
    const ScreenRect quarter{{x0, top ? size.y * 0.6f : 0}, {x1, top ? size.y : size.y * 0.4f}};
    EXPECT_GT(CountNear(image, quarter, colour, 20), 600) << "the cannon on its shore";
    EXPECT_GT(CountNear(image, quarter, kSand, 12), 5000) << "its shore";
    EXPECT_GT(CountNear(image, ring, colour, 30), 200) << "the ring of its stick";
    EXPECT_EQ(CountNear(image, ring, kSea, 12), 0) << "no sea under the stick";
  }
}

}  // namespace
}  // namespace sg
