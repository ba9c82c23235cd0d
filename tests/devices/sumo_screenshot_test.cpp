// Sumo as the players see it, from the real binary's --screenshot: the four wrestlers in their
// colours on the platform, each corner's button in its colour beside the platform, never on it.
#include <gtest/gtest.h>

#include <string>

#include "devices/present/driver_shot.h"
#include "devices/present/picture_checks.h"
#include "devices/present/scene_layout.h"
#include "party/framework/party_slots.h"
#include "party/minigames/sumo/arenas/sumo_arena.h"
#include "platform/render/image.h"

namespace sg {
namespace {

using testing::CountNear;

constexpr Color kWater = Color::Rgb8(64, 156, 214);
constexpr Color kClay = Color::Rgb8(246, 226, 178);

TEST(SumoScreenshotTest, EveryColourOnItsSpotAndEveryButtonBesideThePlatform) {
  // Four players, shot before the start banner comes down at 0.5 s.
  const PixelImage image =
      testing::ShootRun("sumo-shot", {"--scene", "Sumo"}, 0.3, "0 pref set PlayerNumers int 4\n");
  if (image.width == 0)
    GTEST_SKIP() << "no OpenGL context here";
  const testing::SceneLayout layout = testing::LayoutOfScene("Sumo");

  // The camera shows the platform over 80 % of the screen's height.
  const SumoArena& arena = SumoArenaTable();
  const float pixelsPerUnit = float(image.height) * 0.8f / (2 * arena.platformRadius);
  const Vec2 centre{float(image.width) / 2, float(image.height) / 2};
  EXPECT_GT(CountNear(image, {centre - Vec2{60, 60}, centre + Vec2{60, 60}}, kClay, 12), 3000)
      << "the clay of the platform in the middle";

  for (int slot = 0; slot < PartySlots::kCount; ++slot) {
    SCOPED_TRACE(PartySlots::ColourName(slot));
    const Color colour = PartySlots::Colour(slot);
    const Vec2 spot = centre + arena.starts[size_t(slot)] * pixelsPerUnit;
    const float r = 0.6f * pixelsPerUnit;
    EXPECT_GT(CountNear(image, {spot - Vec2{r, r}, spot + Vec2{r, r}}, colour, 20), 150)
        << "the wrestler on its start spot";
    const ScreenRect ring =
        layout.Rect("Canvas/PlayerJoystick" + std::to_string(slot + 1) + "/Ring");
    EXPECT_GT(CountNear(image, ring, colour, 20), 200) << "the ring of its button";
    // Round the round button, its box shows the plain water: no platform under the HUD.
    for (const Vec2 corner :
         {Vec2{ring.min.x + 4, ring.min.y + 4}, Vec2{ring.max.x - 4, ring.min.y + 4},
          Vec2{ring.min.x + 4, ring.max.y - 4}, Vec2{ring.max.x - 4, ring.max.y - 4}}) {
      EXPECT_TRUE(testing::Near(testing::PixelAt(image, corner), kWater, 8))
          << corner.x << ", " << corner.y;
    }
  }
}

}  // namespace
}  // namespace sg
