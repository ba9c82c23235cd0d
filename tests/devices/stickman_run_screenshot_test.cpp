// The stickman run as the players see it, from the real binary's --screenshot: the four runners
// in their colours on the start platform inside the corridor, and every corner's button over
// the floor or the ceiling, never over the corridor the runners run in.
#include <gtest/gtest.h>

#include <string>

#include "devices/present/driver_shot.h"
#include "devices/present/picture_checks.h"
#include "devices/present/scene_layout.h"
#include "party/framework/party_slots.h"
#include "party/minigames/stickman_run/courses/run_courses.h"
#include "platform/render/image.h"

namespace sg {
namespace {

using testing::CountNear;

TEST(StickmanRunScreenshotTest, EveryRunnerOnThePlatformAndEveryButtonOverTheGround) {
  // Four players, shot before the start banner comes down at 0.5 s.
  const PixelImage image = testing::ShootRun("run-shot", {"--scene", "SampleScene"}, 0.3,
                                             "0 pref set PlayerNumers int 4\n");
  if (image.width == 0)
    GTEST_SKIP() << "no OpenGL context here";
  const testing::SceneLayout layout = testing::LayoutOfScene("SampleScene");
  const CourseData& course = RunCourses().front();

  // The camera shows 10 units of height, its centre at x = 6 on the corridor's middle line.
  const float ppu = float(image.height) / 10;
  const Vec2 centre{float(image.width) / 2, float(image.height) / 2};
  // Screen pixels, as the layout's rectangles: y grows upwards.
  auto toPixels = [&](Vec2 world) {
    return Vec2{centre.x + (world.x - 6) * ppu, centre.y + world.y * ppu};
  };
  // The runners stand on the platform (top at y = -1) between x = 0 and 2.4.
  const Vec2 a = toPixels({-0.6f, -1.0f}), b = toPixels({3.0f, 0.1f});
  const ScreenRect platform{{a.x, a.y}, {b.x, b.y}};
  for (int slot = 0; slot < PartySlots::kCount; ++slot) {
    SCOPED_TRACE(PartySlots::ColourName(slot));
    const Color colour = PartySlots::Colour(slot);
    EXPECT_GT(CountNear(image, platform, colour, 24), 60) << "the runner on the platform";
    const ScreenRect ring =
        layout.Rect("Canvas/PlayerJoystick" + std::to_string(slot + 1) + "/Ring");
    EXPECT_GT(CountNear(image, ring, colour, 24), 150) << "the ring of its button";
    // The button's box lies in the band of floor or ceiling: its corners show the ground.
    for (const Vec2 corner :
         {Vec2{ring.min.x + 4, ring.min.y + 4}, Vec2{ring.max.x - 4, ring.min.y + 4},
          Vec2{ring.min.x + 4, ring.max.y - 4}, Vec2{ring.max.x - 4, ring.max.y - 4}}) {
      EXPECT_TRUE(testing::Near(testing::PixelAt(image, corner), course.ground, 10))
          << corner.x << ", " << corner.y;
    }
  }
  // The corridor's sky shows along the ceiling, under the title and the buttons' band.
  const Vec2 left = toPixels({-2, 2.9f}), right = toPixels({14, 3.1f});
  const ScreenRect band{{left.x, left.y}, {right.x, right.y}};
  EXPECT_GT(CountNear(image, band, course.sky, 10), int(0.5f * band.size().x * band.size().y));
}

}  // namespace
}  // namespace sg
