/*
 * Runs sets of points, given as fractions of the screen, through an in-place spread, then checks
 * each result against its untouched input and the other points; a second test checks how a
 * distance is written as a label.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "games/fans/fans_arrow_spread.h"
#include "games/fans/l_indicator.h"

namespace sg {
namespace {

// Arrows on the screen's edge end at least the gap apart, on the edge they were on, and out of
// the stick's box.
TEST(FansArrowSpread, PushesCloseArrowsApartAlongTheirEdgeAndOutOfTheStick) {
  const Vec2 size{540, 835};
  const float gap = 45;
  struct Case {
    const char* what;
    std::vector<Vec2> points;
  };
  // The squeezed case spans 0.084 * 835, about 70, which is less than two gaps of 45, so moving
  // the middle arrow alone cannot pass.
  const Case cases[] = {
      {"a crowd on the left edge",
       {{0.06f, 0.64f}, {0.06f, 0.48f}, {0.06f, 0.45f}, {0.06f, 0.40f}, {0.06f, 0.32f}}},
      {"two on one spot at the bottom", {{0.7f, 0.16f}, {0.7f, 0.16f}}},
      {"three along the bottom by the stick", {{0.45f, 0.16f}, {0.55f, 0.16f}, {0.68f, 0.16f}}},
      {"apart already", {{0.06f, 0.2f}, {0.94f, 0.8f}}},
      {"one squeezed between two", {{0.06f, 0.627f}, {0.06f, 0.543f}, {0.06f, 0.607f}}},
      {"a crowd in the top corner", {{0.94f, 0.95f}, {0.94f, 0.93f}, {0.94f, 0.9f}}},
  };
  const Vec2 boxMin{0.3f, 0}, boxMax{0.7f, 0.32f};
  for (const Case& c : cases) {
    std::vector<Vec2> p = c.points;
    FansArrowSpread::Spread(p, size, gap, boxMin, boxMax);
    for (size_t i = 0; i < p.size(); ++i) {
      // The axis farther from the centre decides the edge: {0.94, 0.95} gives 0.44 against 0.45
      // and must keep y, while {0.94, 0.93} must keep x.
      const bool side = std::fabs(c.points[i].x - 0.5f) > std::fabs(c.points[i].y - 0.5f);
      if (side) {
        EXPECT_FLOAT_EQ(p[i].x, c.points[i].x) << c.what << " " << i;
      } else {
        EXPECT_FLOAT_EQ(p[i].y, c.points[i].y) << c.what << " " << i;
      }
      EXPECT_FALSE(p[i].x > boxMin.x && p[i].x < boxMax.x && p[i].y > boxMin.y && p[i].y < boxMax.y)
          << c.what << " " << i;
      for (size_t j = i + 1; j < p.size(); ++j) {
        // The gap is in units of size, so fractions are scaled first: 0.03 is about 25 in height
        // but 16 in width.
        const Vec2 a{p[i].x * size.x, p[i].y * size.y}, b{p[j].x * size.x, p[j].y * size.y};
        EXPECT_GE(Vec2::Distance(a, b), gap - 0.01f) << c.what << " " << i << "-" << j;
      }
    }
  }
}

TEST(FansIndicator, ShowsWholeUnits) {
  // The fraction is cut off, not rounded.
  EXPECT_EQ(LIndicator::Format(12.9f), "12 m");
  EXPECT_EQ(LIndicator::Format(0.4f), "0 m");
  EXPECT_EQ(LIndicator::Format(-1), "0 m");
}

}  // namespace
}  // namespace sg
