// The crossing games as the player sees them, from the real binary's headless --screenshot: every
// colour in the play area, the corner sticks and the score band beside it rather than over it,
// the things to pick up in the yard and the traffic on the road.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <string>

#include "devices/present/driver_shot.h"
#include "devices/present/picture_checks.h"
#include "devices/present/scene_layout.h"
#include "party/framework/party_slots.h"
#include "party/minigames/bank/street/bank_street.h"
#include "party/minigames/chicken_crossing/scenes/street_sprites.h"
#include "party/minigames/chicken_crossing/street/street_layout.h"
#include "platform/driver/app_runner.h"
#include "platform/render/image.h"
#include "support/driver_run.h"

namespace sg {
namespace {

namespace fs = std::filesystem;
using testing::CountNear;
using testing::Near;
using testing::PixelAt;
using testing::SceneLayout;

struct Street {
  const char* scene;
  const StreetLayout& (*layout)();
};

// The picture at `at` seconds of a one-player match on autopilot; empty when no OpenGL context
// can be had.
PixelImage Shoot(const std::string& scene, const std::string& tag, double at) {
  return ::sg::testing::ShootRun("street-shot-" + scene + tag, {"--scene", scene, "--autopilot"},
                                 at, "0 pref set PlayerNumers int 1\n");
}

// Where pixels of `color` lie on screen: the yard spans the play area from wall to wall.
ScreenRect Extent(const PixelImage& image, Color color) {
  ScreenRect r{{1e9f, 1e9f}, {-1e9f, -1e9f}};
  for (int y = 0; y < image.height; y += 2) {
    for (int x = 0; x < image.width; x += 2) {
      const Vec2 p{float(x) + 0.5f, float(y) + 0.5f};
      if (Near(PixelAt(image, p), color, 4)) {
        r.min = {std::min(r.min.x, p.x), std::min(r.min.y, p.y)};
        r.max = {std::max(r.max.x, p.x), std::max(r.max.y, p.y)};
      }
    }
  }
  return r;
}

class StreetScreenshotTest : public ::testing::TestWithParam<Street> {};

TEST_P(StreetScreenshotTest, EveryColourInThePlayAreaAndTheHudBesideIt) {
  const char* scene = GetParam().scene;
  const StreetLayout& street = GetParam().layout();
  const PixelImage start = Shoot(scene, "start", 0.8);
  if (start.width == 0)
    GTEST_SKIP() << "no OpenGL context for a hidden window here";
  const ScreenRect yard = Extent(start, street.yard);
  ASSERT_GT(yard.size().x, start.width / 3) << "the yard runs across the play area";
  const ScreenRect play{{yard.min.x, 0}, {yard.max.x, float(start.height)}};
  for (int slot = 0; slot < PartySlots::kCount; ++slot) {
    EXPECT_GT(CountNear(start, play, PartySlots::Colour(slot), 12), 300)
        << PartySlots::ColourName(slot);
  }
  const SceneLayout layout = testing::LayoutOfScene(scene);
  const ScreenRect stick = layout.Rect("Canvas/PlayerJoystick1");
  EXPECT_LE(stick.max.x, yard.min.x) << "the red stick sits beside the play area";
  // The score band sits above the top homes and their hedge.
  const ScreenRect band = layout.Rect("Canvas/ScoreBand");
  EXPECT_EQ(CountNear(start, band, street_scene::kHedge, 6), 0);
  EXPECT_GT(CountNear(start, yard, street_scene::kFeather, 10) +
                CountNear(start, yard, street_scene::kBag, 10),
            400)
      << "things to pick up lie in the yard";

  // Mid-match, cars are on the road and the walkers still show their colours.
  const PixelImage mid = Shoot(scene, "mid", 20);
  ASSERT_GT(mid.width, 0);
  EXPECT_GT(CountNear(mid, play, street_scene::kSaloon, 8) +
                CountNear(mid, play, street_scene::kLorry, 8),
            300)
      << "traffic";
}

const StreetLayout& Crossing() {
  return CrossingLayout();
}
const StreetLayout& Bank() {
  return BankStreet();
}

INSTANTIATE_TEST_SUITE_P(Games, StreetScreenshotTest,
                         ::testing::Values(Street{"ChikkenGame", Crossing},
                                           Street{"BankGame", Bank}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace sg
