/*
 * Checks the geometry behind the race tracks, first on small shapes whose lengths and distances
 * can be worked out by hand, then on the data of every registered track. TrackPath turns rounded
 * corners into a closed line of evenly spaced points, and the edges of the asphalt are that line
 * offset to either side. The helpers at the top count crossings between such lines, which is how
 * an outline that folds over itself is found.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "party/minigames/car_race/scenes/track_builder.h"
#include "party/minigames/car_race/tracks/race_tracks.h"
#include "party/minigames/car_race/tracks/track_path.h"

namespace sg {
namespace {

// Positive when b points to the left of a, negative when it points to the right, zero when they
// are parallel.
float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

// Two segments cross when each has its ends on opposite sides of the other. For (0,0)-(2,2) and
// (0,2)-(2,0), d1 is 4 and d2 is -4, d3 is -4 and d4 is 4, so they cross.
bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const float d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
  const float d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
  return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

// Pairs of segments of two closed lines that cross, skipping neighbours within one line.
int Crossings(const std::vector<Vec2>& p, const std::vector<Vec2>& q, bool same) {
  int n = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    // Within one line, starting at i + 2 counts each pair once and leaves out the next segment,
    // which shares an end with this one.
    for (size_t j = same ? i + 2 : 0; j < q.size(); ++j) {
      // The line is closed, so its first and last segments are neighbours too.
      if (same && i == 0 && j + 1 == q.size())
        continue;
      n += SegmentsCross(p[i], p[(i + 1) % p.size()], q[j], q[(j + 1) % q.size()]) ? 1 : 0;
    }
  }
  return n;
}

TEST(TrackPathTest, ASquareWithRoundedCornersHasTheLengthOfItsStraightsAndArcs) {
  TrackData square;
  square.corners = {{{-5, -5}, 2}, {{5, -5}, 2}, {{5, 5}, 2}, {{-5, 5}, 2}};
  square.finishAlongFirstStraight = 0.5f;
  const TrackPath path = TrackPath::Build(square, 0.1f);
  // Each side of 10 loses 2 at both ends to the arcs, leaving 6. Four quarter circles of radius 2
  // add up to one full circle, so the length is 24 + 12.57 = 36.57.
  EXPECT_NEAR(path.length(), 4 * (10 - 4) + 2 * kPi * 2, 0.02f);
  EXPECT_NEAR(path.PointAt(0).x, 0, 1e-3f) << "the finish halfway along the first straight";
  EXPECT_NEAR(path.PointAt(0).y, -5, 1e-3f);
  EXPECT_NEAR(path.TangentAt(0).x, 1, 1e-3f) << "driving towards the second corner";
  // An eighth of the lap is 4.57: 3 units of straight from the finish, then 1.57, which is the
  // middle of the first arc (3.14 long).
  EXPECT_NEAR(path.CurvatureAt(path.length() / 8), 0.5f, 0.05f) << "radius 2";
  EXPECT_NEAR(path.PointAt(path.length()).x, path.PointAt(0).x, 1e-3f) << "wraps";
  // Half a unit to the left of the bottom straight is inside the square.
  EXPECT_NEAR(path.Offset(0.5f)[0].y, -4.5f, 1e-3f);
  float along = 0;
  EXPECT_NEAR(path.DistanceTo({1, -4}, &along), 1, 1e-3f);
  EXPECT_NEAR(along, 1, 0.02f);
}

TEST(TrackPathTest, CornersWhoseArcsDoNotFitTheirStraightsAreReported) {
  EXPECT_TRUE(TrackPath::CornersFit({{{0, 0}, 2}, {{4, 0}, 2}, {{4, 4}, 2}, {{0, 4}, 2}}));
  // A right-angled corner uses up its radius on both sides it joins: 2 + 2 just fits a side of 4,
  // 2.5 + 2 does not.
  EXPECT_FALSE(TrackPath::CornersFit({{{0, 0}, 2.5f}, {{4, 0}, 2}, {{4, 4}, 2}, {{0, 4}, 2}}));
  EXPECT_FALSE(TrackPath::CornersFit({{{0, 0}, 1}, {{4, 0}, 1}}));
}

class TrackDataTest : public ::testing::TestWithParam<std::string> {
 protected:
  const TrackData& track() { return *FindRaceTrack(GetParam()); }
};

TEST_P(TrackDataTest, TheOutlineIsAClosedCircuitWithGrassBetweenItsParts) {
  ASSERT_TRUE(TrackPath::CornersFit(track().corners));
  const TrackPath path = TrackPath::Build(track());
  // 15 to 30 s a lap at the capped speed of 3.
  EXPECT_GE(path.length(), 45);
  EXPECT_LE(path.length(), 90);
  const std::vector<Vec2> left = path.Offset(track().width / 2);
  const std::vector<Vec2> right = path.Offset(-track().width / 2);
  EXPECT_EQ(Crossings(left, left, true), 0);
  EXPECT_EQ(Crossings(right, right, true), 0);
  EXPECT_EQ(Crossings(left, right, false), 0);
  // Parts of the lap that are far apart along it are a track width plus a verge apart.
  const std::vector<Vec2>& p = path.points();
  const float apart = 3 * track().width;
  for (size_t i = 0; i < p.size(); i += 2) {
    for (size_t j = i + 1; j < p.size(); j += 2) {
      // Distance along the lap is taken the shorter way round, so points on either side of the
      // finish count as close.
      const float along = std::min(float(j - i), float(p.size() - (j - i))) * path.spacing();
      if (along > apart) {
        ASSERT_GT(Vec2::Distance(p[i], p[j]), track().width + 0.8f)
            << "at " << p[i].x << "," << p[i].y;
      }
    }
  }
}

TEST_P(TrackDataTest, EverythingTheCarsMeetLiesOnTheAsphaltInLapOrder) {
  const TrackPath path = TrackPath::Build(track());
  // Starting from 0 also rules out a checkpoint on the finish line itself.
  float previous = 0;
  for (float checkpoint : track().checkpoints) {
    EXPECT_GT(checkpoint, previous);
    EXPECT_LT(checkpoint, 1);
    previous = checkpoint;
  }
  for (Vec2 node : race_scene::WaypointPositions(track(), path))
    EXPECT_LT(path.DistanceTo(node), track().width / 2 - 0.5f);
  for (Vec2 pad : track().speedPads)
    EXPECT_LT(path.DistanceTo(pad), 0.5f) << "a pad off the centre line";
  for (Vec2 horn : track().horns)
    EXPECT_LT(path.DistanceTo(horn), 0.5f);
}

std::vector<std::string> TrackScenes() {
  std::vector<std::string> scenes;
  for (const TrackData& t : RaceTracks())
    scenes.push_back(t.scene);
  return scenes;
}

// The scene name becomes the suffix of the test name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryTrack, TrackDataTest, ::testing::ValuesIn(TrackScenes()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace sg
