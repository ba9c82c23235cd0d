/*
 * Turns polylines into triangles that face the camera and checks their shape, width, colours and
 * corners. Each segment that has a length becomes two triangles, six vertices, which the expected
 * counts rely on. Vertices are appended to the caller's list, so a test that reuses a list must
 * clear it or know that it is empty.
 */
#include "platform/render/polyline_mesh.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sg {
namespace {

// A 2D game's camera: orthographic, looking along +z at the xy plane.
const LineCamera kFlatCamera{{0, 0, -10}, {0, 0, 1}, true};

Polyline Line(std::vector<Vec3> points, float width) {
  Polyline line;
  line.points = std::move(points);
  line.startWidth = line.endWidth = width;
  return line;
}

TEST(PolylineMesh, AStraightSegmentIsARectangleOfTheLineWidth) {
  std::vector<LineVertex> out;
  AppendPolylineTriangles(Line({{0, 0, 0}, {10, 0, 0}}, 2), kFlatCamera, out);
  ASSERT_EQ(out.size(), 6u);
  for (const LineVertex& v : out) {
    EXPECT_NEAR(std::fabs(v.position.y), 1.0f, 1e-5f);
    EXPECT_TRUE(std::fabs(v.position.x) < 1e-5f || std::fabs(v.position.x - 10) < 1e-5f);
    EXPECT_NEAR(v.position.z, 0, 1e-5f);
    // The value is -1 on one edge of the strip and 1 on the other, with no vertex in between.
    EXPECT_EQ(std::fabs(v.across), 1.0f);
  }
}

TEST(PolylineMesh, WidthAndColourRunFromStartToEnd) {
  // The zero width is replaced just below. The middle point adds a place where the blend can be
  // checked away from the ends.
  Polyline line = Line({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}, 0);
  line.startWidth = 2;
  line.endWidth = 0;
  line.startColor = Color{1, 0, 0, 1};
  line.endColor = Color{0, 0, 1, 0};
  std::vector<LineVertex> out;
  AppendPolylineTriangles(line, kFlatCamera, out);
  ASSERT_EQ(out.size(), 12u);
  for (const LineVertex& v : out) {
    const float t = v.position.x / 10;
    // Half the width falls from 1 to 0 along the line: at x = 5, t is 0.5 and the edge lies 0.5
    // from the axis. Colours follow the same t.
    EXPECT_NEAR(std::fabs(v.position.y), 1 - t, 1e-4f) << "x " << v.position.x;
    EXPECT_NEAR(v.color.r, 1 - t, 1e-4f);
    EXPECT_NEAR(v.color.a, 1 - t, 1e-4f);
  }
}

TEST(PolylineMesh, PerPointColoursReplaceTheGradientOnlyWhenThereIsOneForEachPoint) {
  Polyline line = Line({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 0.5f);
  line.colors = {Color{0, 0, 0, 0}, Color{0, 1, 0, 0.5f}, Color{1, 1, 1, 1}};
  std::vector<LineVertex> out;
  AppendPolylineTriangles(line, kFlatCamera, out);
  for (const LineVertex& v : out) {
    // The points lie at x = 0, 1 and 2 and the line is straight, so a vertex's x is the index of
    // its point.
    const int point = static_cast<int>(std::lround(v.position.x));
    EXPECT_EQ(v.color, line.colors[point]);
  }
  // Two colours for three points no longer match, so the list is ignored as a whole and the start
  // and end colours apply, white by default.
  line.colors.pop_back();
  out.clear();
  AppendPolylineTriangles(line, kFlatCamera, out);
  for (const LineVertex& v : out)
    EXPECT_EQ(v.color, Color::White());
}

TEST(PolylineMesh, RepeatedPointsAreSkippedAndOnePointDrawsNothing) {
  std::vector<LineVertex> out;
  AppendPolylineTriangles(Line({{1, 1, 0}, {1, 1, 0}}, 1), kFlatCamera, out);
  EXPECT_TRUE(out.empty());
  // The repeats at both ends are dropped and one real segment is left. The list is still empty
  // from the check above, so 6 counts this line alone.
  AppendPolylineTriangles(Line({{0, 0, 0}, {0, 0, 0}, {3, 0, 0}, {3, 0, 0}}, 1), kFlatCamera, out);
  EXPECT_EQ(out.size(), 6u);
}

TEST(PolylineMesh, CornersAreMitredAndLoopsClose) {
  // A square loop: four segments, and at every corner the outer edge meets at the mitre point,
  // half the width times the square root of two from the corner.
  Polyline square = Line({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}, 1);
  square.loop = true;
  std::vector<LineVertex> out;
  AppendPolylineTriangles(square, kFlatCamera, out);
  // Four segments of six vertices; without the closing one there would be 18.
  ASSERT_EQ(out.size(), 24u);
  for (const LineVertex& v : out) {
    // Rounding to a multiple of 4 finds the corner a vertex belongs to: both -0.5 and 0.5 give 0,
    // both 3.5 and 4.5 give 4. Inner and outer mitre points are equally far from it.
    const Vec3 corner{std::round(v.position.x / 4) * 4, std::round(v.position.y / 4) * 4, 0};
    EXPECT_NEAR(Vec3::Distance(v.position, corner), 0.5f * std::sqrt(2.0f), 1e-4f);
  }
}

TEST(PolylineMesh, APerspectiveCameraSeesTheStripFaceOn) {
  const LineCamera camera{{0, 10, 5}, {0, -1, 0}, false};  // straight above the strip
  std::vector<LineVertex> out;
  AppendPolylineTriangles(Line({{-3, 0, 5}, {3, 0, 5}}, 1), camera, out);
  ASSERT_EQ(out.size(), 6u);
  for (const LineVertex& v : out) {
    EXPECT_NEAR(v.position.y, 0, 1e-5f) << "the strip lies flat under the camera";
    // The width spreads at right angles to both the line and the view, here along z, so the edges
    // lie at 4.5 and 5.5.
    EXPECT_NEAR(std::fabs(v.position.z - 5), 0.5f, 1e-4f);
  }
}

}  // namespace
}  // namespace sg
