// The tank battle as the players see it: each colour's tank on its start, in its colour, and the
// players' corners, shells and titles in the side columns beside the arena.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "devices/present/driver_shot.h"
#include "devices/present/picture_checks.h"
#include "devices/present/scene_layout.h"
#include "party/framework/party_slots.h"
#include "party/minigames/tanks/arenas/tank_arena.h"
#include "platform/driver/app_runner.h"
#include "platform/render/image.h"
#include "support/driver_run.h"

namespace sg {
namespace {

namespace fs = std::filesystem;
using testing::CountNear;

constexpr float kViewHalfHeight = 7.4f;  // the tank scenes' camera
constexpr float kWall = 0.6f;

// The picture at `at` seconds, or an empty one when no OpenGL context can be had.
PixelImage Shoot(double at, bool& skipped) {
  PixelImage image = ::sg::testing::ShootRun("tanks", {"--scene", "TankMap1"}, at,
                                             "0 pref set PlayerNumers int 4\n");
  skipped = image.width == 0;
  return image;
}

TEST(TanksScreenshotTest, EveryTankShowsItsColourOnItsStartAndTheHudStaysBesideTheArena) {
  bool skipped = false;
  // Before the start: the tanks spin on their starts.
  const PixelImage shot = Shoot(1.0, skipped);
  if (skipped)
    GTEST_SKIP() << "no OpenGL context for a hidden window here";
  ASSERT_GT(shot.width, 0);
  const testing::SceneLayout layout = testing::LayoutOfScene("TankMap1");
  ASSERT_EQ(shot.width, layout.screenWidth);

  const float perUnit = float(shot.height) / (2 * kViewHalfHeight);
  const Vec2 centre{float(shot.width) / 2, float(shot.height) / 2};
  const auto Screen = [&](Vec2 world) { return centre + world * perUnit; };
  const TankArena& arena = *FindTankArena("TankMap1");
  for (int slot = 0; slot < 4; ++slot) {
    const Vec2 at = Screen(arena.spawns[size_t(slot)].at);
    const float half = 0.6f * perUnit;
    const ScreenRect around{{at.x - half, at.y - half}, {at.x + half, at.y + half}};
    EXPECT_GT(CountNear(shot, around, PartySlots::Colour(slot), 40), int(perUnit * perUnit * 0.1f))
        << PartySlots::ColourName(slot) << " tank at " << at.x << "," << at.y;
    // No other colour's tank paint there.
    for (int other = 0; other < 4; ++other) {
      if (other == slot)
        continue;
      EXPECT_LT(CountNear(shot, around, PartySlots::Colour(other), 30), 4) << slot << other;
    }
  }

  // The corners, the shells beside them and the titles lie beside the arena, never over it.
  const float arenaLeft = Screen({-(TankArena::kHalfWidth + kWall), 0}).x;
  const float arenaRight = Screen({TankArena::kHalfWidth + kWall, 0}).x;
  for (const char* name : {"PlayerJoystick1", "PlayerJoystick2", "PlayerJoystick3",
                           "PlayerJoystick4", "TankTitle", "TankRule"}) {
    const ScreenRect r = layout.Rect(std::string("Canvas/") + name);
    EXPECT_TRUE(r.max.x <= arenaLeft + 1 || r.min.x >= arenaRight - 1)
        << name << " spans " << r.min.x << ".." << r.max.x << ", the arena " << arenaLeft << ".."
        << arenaRight;
  }
}

}  // namespace
}  // namespace sg
