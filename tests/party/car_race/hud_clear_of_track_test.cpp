#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "party/car_race/race_fixture.h"
#include "party/minigames/car_race/tracks/race_tracks.h"
#include "party/minigames/car_race/tracks/track_path.h"
#include "party/minigames/common/hud_safe_framing.h"
#include "platform/graphics/camera.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace sg {
namespace {

struct ScreenSize {
  int width, height;
  const char* name;
};

// Every visible HUD element of the race screen (texts, rings, labels) against the asphalt of the
// track as its table defines it, through the real camera: no element may cover any of it, and
// all of it must be on the screen.
class HudClearOfTrackTest : public testing::RaceFixture,
                            public ::testing::WithParamInterface<std::string> {
 protected:
  void Check(int players, const ScreenSize& size) {
    SCOPED_TRACE(std::to_string(players) + " players at " + size.name);
    const TrackData* track = FindRaceTrack(GetParam());
    ASSERT_NE(track, nullptr);
    StartRace(GetParam(), {players, 1});
    engine().screen().width = size.width;
    engine().screen().height = size.height;
    Frames(2);
    const Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    std::vector<ScreenRect> hud;
    for (Graphic* g : GameObject::FindObjectsOfType<Graphic>()) {
      const auto* rt = g->gameObject().GetComponent<RectTransform>();
      const std::string& name = g->gameObject().name();
      // The full-screen layers (result shade, panels) are hidden during the race.
      if (rt != nullptr && name != "Background")
        hud.push_back(rt->screenRect());
    }
    ASSERT_GE(hud.size(), size_t(4 * players));  // ring, knob, keys, laps, place per corner
    const TrackPath path = TrackPath::Build(*track);
    const float half = track->width / 2;
    int under = 0, off = 0;
    for (Vec2 p : path.points()) {
      const Vec3 s = camera->WorldToScreenPoint({p.x, p.y, 0});
      const Vec3 e = camera->WorldToScreenPoint({p.x + half, p.y, 0});
      const float r = e.x - s.x;
      if (s.x - r < 0 || s.y - r < 0 || s.x + r > size.width || s.y + r > size.height)
        ++off;
      for (const ScreenRect& rect : hud) {
        const float dx = std::max({rect.min.x - s.x, 0.0f, s.x - rect.max.x});
        const float dy = std::max({rect.min.y - s.y, 0.0f, s.y - rect.max.y});
        if (dx * dx + dy * dy < r * r) {
          ++under;
          break;
        }
      }
    }
    EXPECT_EQ(under, 0) << "asphalt samples under the HUD";
    EXPECT_EQ(off, 0) << "asphalt samples off the screen";
  }
};

TEST_P(HudClearOfTrackTest, NoHudElementCoversTheAsphaltForAnyPlayerCountOrScreenShape) {
  const ScreenSize sizes[] = {{960, 540, "16:9"},
                              {1200, 900, "4:3"},
                              {1080, 1080, "1:1"},
                              {1260, 540, "21:9"},
                              {1350, 1080, "5:4"}};
  for (const ScreenSize& size : sizes) {
    for (int players = 1; players <= 4; ++players)
      Check(players, size);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryTrack, HudClearOfTrackTest,
                         ::testing::Values("RaceMap1", "RaceMap2", "RaceMap3", "RaceMap4",
                                           "RaceMap5", "RaceMap6"));

// The framing itself, on a square area and a screen with one HUD box in a corner.
TEST(HudSafeFramingTest, ZoomsOutOnlyAsFarAsTheHudRequires) {
  PlayArea square;
  for (int i = -10; i <= 10; ++i) {
    square.points.push_back({float(i), -10});
    square.points.push_back({float(i), 10});
    square.points.push_back({-10, float(i)});
    square.points.push_back({10, float(i)});
  }
  square.radius = 1;
  const Vec2 screen{1000, 1000};
  const TopDownFraming free = FrameClearOfHud(square, screen, {}, 0);
  EXPECT_NEAR(free.orthographicSize, 11, 0.01);
  const std::vector<ScreenRect> corner = {{{0, 0}, {150, 150}}};
  EXPECT_TRUE(PlayAreaUnderHud(square, free, screen, corner));
  const TopDownFraming framed = FrameClearOfHud(square, screen, corner, 0);
  EXPECT_FALSE(PlayAreaUnderHud(square, framed, screen, corner));
  EXPECT_GT(framed.orthographicSize, free.orthographicSize);
  EXPECT_LT(framed.orthographicSize, free.orthographicSize * 1.5f);
}

// Point by point, as the search must answer: each point's disc against each HUD box.
bool HudReferenceUnderHud(const PlayArea& area, const TopDownFraming& f, Vec2 screen,
                          const std::vector<ScreenRect>& hud, float margin) {
  const float perUnit = screen.y / (2 * f.orthographicSize);
  const float r = area.radius * perUnit + margin;
  for (Vec2 p : area.points) {
    const Vec2 s = (p - f.centre) * perUnit + screen * 0.5f;
    for (const ScreenRect& rect : hud) {
      const float dx = std::max({rect.min.x - s.x, 0.0f, s.x - rect.max.x});
      const float dy = std::max({rect.min.y - s.y, 0.0f, s.y - rect.max.y});
      if (dx * dx + dy * dy < r * r)
        return true;
    }
  }
  return false;
}

// The quick answer (screen bounds first) agrees with the point-by-point one, also for boxes that
// only just reach a point's disc, on framings from far out to close in.
TEST(HudSafeFramingTest, UnderHudAgreesWithAPointByPointCheck) {
  std::mt19937 gen(11);
  std::uniform_real_distribution<float> unit(0, 1);
  PlayArea ring;
  for (int i = 0; i < 64; ++i) {
    const float a = float(i) * 2 * kPi / 64;
    ring.points.push_back({8 * std::cos(a) + 3, 5 * std::sin(a) - 1});
  }
  ring.radius = 1.5f;
  const Vec2 screen{960, 540};
  int under = 0, clear = 0;
  for (int i = 0; i < 4000; ++i) {
    const TopDownFraming f{{unit(gen) * 6 - 3, unit(gen) * 6 - 3}, 4 + unit(gen) * 20};
    std::vector<ScreenRect> hud;
    for (int k = int(unit(gen) * 4); k >= 0; --k) {
      const Vec2 min{unit(gen) * screen.x, unit(gen) * screen.y};
      hud.push_back({min, min + Vec2{unit(gen) * 300, unit(gen) * 200}});
    }
    const float margin = unit(gen) * 20;
    const bool expected = HudReferenceUnderHud(ring, f, screen, hud, margin);
    ASSERT_EQ(PlayAreaUnderHud(ring, f, screen, hud, margin), expected) << "case " << i;
    (expected ? under : clear) += 1;
  }
  // Both answers were met often enough for the comparison to mean something.
  EXPECT_GT(under, 400);
  EXPECT_GT(clear, 400);
  // Far from the origin, from very close in to very far out: the search's shortcuts must not
  // drop a point that only rounding keeps near a box.
  PlayArea far;
  for (Vec2 p : ring.points)
    far.points.push_back(p * 40 + Vec2{900, -700});
  far.radius = 20;
  int farUnder = 0;
  for (int i = 0; i < 3000; ++i) {
    const float size = 0.5f * std::pow(10.0f, unit(gen) * 4);  // 0.5 to 5000
    const TopDownFraming f{{900 + (unit(gen) - 0.5f) * 700, -700 + (unit(gen) - 0.5f) * 500}, size};
    const Vec2 min{unit(gen) * screen.x, unit(gen) * screen.y};
    const std::vector<ScreenRect> hud{{min, min + Vec2{unit(gen) * 200, unit(gen) * 100}}};
    const bool expected = HudReferenceUnderHud(far, f, screen, hud, 4);
    ASSERT_EQ(PlayAreaUnderHud(far, f, screen, hud, 4), expected) << "far case " << i;
    farUnder += expected ? 1 : 0;
  }
  EXPECT_GT(farUnder, 200);
  EXPECT_FALSE(PlayAreaUnderHud({}, {{0, 0}, 5}, screen, {{{0, 0}, {960, 540}}}));
}

}  // namespace
}  // namespace sg
